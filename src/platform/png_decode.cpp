// PNG decoding with libspng.
#include "platform/png_decode.h"

#include <memory>
#include <spng.h>

namespace dravelo {
namespace {

struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

// The program only decodes its own icons; a damaged or hostile header claiming a huge
// image must fail cleanly instead of asking for gigabytes.
constexpr std::uint32_t max_side = 8192;

} // namespace

std::optional<RgbaImage> decode_png(std::string_view bytes, std::string& error) {
    const Context context{spng_ctx_new(0)};
    if (!context) {
        error = spng_strerror(SPNG_EMEM);
        return std::nullopt;
    }
    const auto fail = [&error](int code) {
        error = spng_strerror(code);
        return std::nullopt;
    };

    if (const int code = spng_set_png_buffer(context.get(), bytes.data(), bytes.size()))
        return fail(code);
    if (const int code = spng_set_image_limits(context.get(), max_side, max_side))
        return fail(code);

    spng_ihdr header{};
    if (const int code = spng_get_ihdr(context.get(), &header))
        return fail(code);

    std::size_t size = 0;
    if (const int code = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size))
        return fail(code);

    RgbaImage image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.pixels.resize(size);
    if (const int code = spng_decode_image(context.get(), image.pixels.data(), size, SPNG_FMT_RGBA8,
                                           SPNG_DECODE_TRNS))
        return fail(code);
    return image;
}

} // namespace dravelo
