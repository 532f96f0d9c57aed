/*
 * Shapes a run with HarfBuzz and measures how high its glyphs reach above the baseline. The file
 * becomes a blob, a face and a font in turn, the run's text goes into a buffer, and a pen then
 * follows the shaped glyphs to find the highest top. Nothing is kept between calls, so each one
 * loads and shapes anew.
 */
#include "engine/text/run_extents.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tallowby {
namespace {

/// HarfBuzz's units: 64 to a pixel, as FreeType's.
constexpr int kUnitsPerPixel = 64;

template <class Type, void (*Destroy)(Type*)>
struct Deleter {
    void operator()(Type* pointer) const { Destroy(pointer); }
};
using Blob = std::unique_ptr<hb_blob_t, Deleter<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Deleter<hb_face_t, hb_face_destroy>>;
using Font = std::unique_ptr<hb_font_t, Deleter<hb_font_t, hb_font_destroy>>;
using Buffer = std::unique_ptr<hb_buffer_t, Deleter<hb_buffer_t, hb_buffer_destroy>>;

}  // namespace

int heightAboveBaseline(const std::string& file, int pixels, const TextRun& run) {
    const Blob blob(hb_blob_create_from_file(file.c_str()));
    const Face face(hb_face_create(blob.get(), 0));
    const Font font(hb_font_create(face.get()));
    // At 16 pixels the scale is 1024, so positions and extents come out in 64ths of a pixel.
    hb_font_set_scale(font.get(), pixels * kUnitsPerPixel, pixels * kUnitsPerPixel);

    const Buffer buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.text.data()),
                        static_cast<int>(run.text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), hb_script_from_string(run.script.c_str(), -1));
    // Fills in only what is still unset, such as the language; a direction and script set above
    // stay.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Starting from 0 means a run with no glyphs, or with none above the baseline, gives 0.
    hb_position_t highest = 0, penY = 0;
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t extents{};
        if (hb_font_get_glyph_extents(font.get(), glyphs[i].codepoint, &extents))
            highest = std::max(highest, penY + positions[i].y_offset + extents.y_bearing);
        penY += positions[i].y_advance;
    }
    // Rounded up so that a partly covered row counts: 645 units are just over 10 pixels and give
    // 11.
    return static_cast<int>(std::ceil(static_cast<double>(highest) / kUnitsPerPixel));
}

}  // namespace tallowby
