// A client that keeps drawing on the display it is given: each round a new connection draws a
// colour of its own and reads it back, and says "drew <round>". It ends with 0 once the stop file
// exists, at once with 1 when a connection or a drawing fails. With --own-network-namespace it
// first moves into a network namespace of its own, so that it reaches its server through the
// display's socket file alone, as a program in a private namespace reaches a display outside it.
#include <xcb/xcb.h>

#include <sched.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// One round; an empty text when the colour came back, the failure otherwise.
std::string drawOnce(std::uint32_t colour)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (const int error = xcb_connection_has_error(connection.get()))
        return "cannot connect to the display (xcb error " + std::to_string(error) + ")";
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection.get());
    xcb_create_pixmap(connection.get(), screen->root_depth, pixmap, screen->root, 8, 8);
    const xcb_gcontext_t context = xcb_generate_id(connection.get());
    xcb_create_gc(connection.get(), context, pixmap, XCB_GC_FOREGROUND, &colour);
    const xcb_rectangle_t all{0, 0, 8, 8};
    xcb_poly_fill_rectangle(connection.get(), pixmap, context, 1, &all);
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(connection.get(),
        xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 3, 3, 1, 1, ~0u), &error), &std::free);
    std::free(error);
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return "the drawing could not be read back";
    std::uint32_t read = 0;
    std::memcpy(&read, xcb_get_image_data(image.get()), sizeof read);
    if ((read & 0xffffffu) != colour)
        return "the drawing came back in another colour";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const bool ownNamespace = argc == 3 && std::strcmp(argv[1], "--own-network-namespace") == 0;
    if (argc != 2 && !ownNamespace) {
        std::fprintf(stderr, "usage: %s [--own-network-namespace] <stop file>\n", argv[0]);
        return 2;
    }
    if (ownNamespace && ::unshare(CLONE_NEWNET) != 0) {
        std::perror("unshare(CLONE_NEWNET)");
        return 2;
    }
    const char* stop = argv[argc - 1];
    for (std::uint32_t round = 1; ::access(stop, F_OK) != 0; ++round) {
        const std::string failure = drawOnce((round * 0x9e3779u) & 0xffffffu);
        if (!failure.empty()) {
            std::fprintf(stderr, "round %u on %s: %s\n", round, std::getenv("DISPLAY"), failure.c_str());
            return 1;
        }
        std::printf("drew %u\n", round);
        std::fflush(stdout);
    }
    return 0;
}
