/*
 * Renders each catalogue entry into its own WAV file in the folder named by the argument, creating
 * that folder first.
 */
#include <filesystem>
#include <iostream>

#include "soundgen/catalogue.h"
#include "soundgen/wav.h"

int main(int argc, char** argv) {
    using namespace tallowby::soundgen;

    // A leading dash counts as misuse, so "--help" prints the usage text instead of creating a
    // folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tallowby-soundgen DIR\nWrites every sound of the game into DIR.\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const Sound& sound : catalogue()) {
            writeWav((folder / sound.name).string() + ".wav", render(sound));
        }
    } catch (const std::exception& error) {
        std::cerr << "tallowby-soundgen: " << error.what() << '\n';
        return 1;
    }
}
