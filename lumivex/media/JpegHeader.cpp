#include "lumivex/media/JpegHeader.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace lumivex::cvproc {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1);
}

void stayQuiet(j_common_ptr) {}

} // namespace

std::optional<JpegSize> readJpegSize(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF)
        return std::nullopt;
    // Nothing with a destructor lives here: the jump would skip it.
    jpeg_decompress_struct info {};
    JumpingErrors errors {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = stayQuiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    const bool image = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    const JpegSize declared {info.image_width, info.image_height};
    jpeg_destroy_decompress(&info);
    if (!image)
        return std::nullopt;
    return declared;
}

} // namespace lumivex::cvproc
