#include "platform/desktop_device.h"

#include <signal.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/codecs.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace tallowby {

namespace {

constexpr std::string_view kIdFile = "device-id";
constexpr std::size_t kIdBytes = 16;
/// Ours are twice kIdBytes long. A longer one is damage, and one that the backend may well refuse.
constexpr std::size_t kLongestId = 64;

/// What this game writes: letters and digits, and nothing the backend could read otherwise.
bool isSoundId(std::string_view id) {
    const auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    };
    return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, plain);
}
constexpr std::int64_t kMegabyte = 1 << 20;

std::string loadOrCreateId(DataFolder& folder) {
    try {
        const auto stored = folder.read(kIdFile);
        if (stored && isSoundId(trim(*stored))) return trim(*stored);
        if (stored) logWarning("The device's identifier is damaged; it gets a new one");
    } catch (const std::system_error& error) {
        logError("{}", error.what());
    }
    folder.setAside(kIdFile);
    const std::string id = secureRandomHex(kIdBytes);
    folder.write(kIdFile, id + '\n');
    return id;
}

/// Empty where this machine does not tell.
std::string systemFact(const std::string& path) {
    try {
        return trim(readFile(path).value_or(""));
    } catch (const std::system_error&) {
        return {};
    }
}

DeviceFacts gatherFacts(DataFolder& folder) {
    utsname system{};
    ::uname(&system);
    const std::string product = systemFact("/sys/class/dmi/id/product_name");
    const auto graphicsBytes = parseInt64(systemFact("/sys/class/drm/card0/device/mem_info_vram_total"));
    return {
        .uniqueId = loadOrCreateId(folder),
        .model = product.empty() ? fmt::format("Desktop ({})", system.machine) : product,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .systemMemoryMegabytes =
            static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
        .graphicsMemoryMegabytes = static_cast<int>(graphicsBytes.value_or(0) / kMegabyte),
    };
}

/// Some addresses come from a server, and the desktop would as gladly open a file or run a program.
bool isWebOrMailAddress(std::string_view url) {
    const std::string lower = lowerCase(url);
    const bool known =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    return known && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

/// Starts a program of the desktop with these arguments, through no shell. The opening, where there
/// is one, learns whether the program started and then ended well.
void launch(std::vector<std::string> command, std::shared_ptr<AddressOpening> opening = nullptr) {
    const std::string& program = command.front();
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The program must not inherit the signals that the game holds back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error) {
        if (opening) opening->settle(false);
        return logError("Could not start {}: {}", program, std::generic_category().message(error));
    }
    // It may live as long as the browser does.
    std::thread([child, opening = std::move(opening)] {
        int status = 0;
        const bool ended = ::waitpid(child, &status, 0) == child;
        if (opening) opening->settle(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
}

}  // namespace

DesktopDevice::DesktopDevice(DataFolder& folder, DesktopHooks hooks)
    : facts_(gatherFacts(folder)), hooks_(std::move(hooks)) {}

std::shared_ptr<const AddressOpening> DesktopDevice::openUrl(std::string_view url) {
    auto opening = std::make_shared<AddressOpening>();
    if (!isWebOrMailAddress(url)) {
        logError("Not opening an address that is neither web nor mail");
        opening->settle(false);
    } else if (hooks_.openUrl) {
        opening->settle(hooks_.openUrl(url));
    } else {
        launch({"xdg-open", std::string(url)}, opening);
    }
    return opening;
}

void DesktopDevice::copyToClipboard(std::string_view text) {
    if (hooks_.copyToClipboard) hooks_.copyToClipboard(text);
}

void DesktopDevice::notify(std::string_view title, std::string_view text) {
    if (hooks_.notify) return hooks_.notify(title, text);
    launch({"notify-send", "--app-name=Tallowby Cricket", "--", std::string(title), std::string(text)});
}

}  // namespace tallowby
