// The show's own tables ("TSHW", "TARV", "TUSP", "TUSS", "TUST", "TUSR") read into fresh objects,
// and whole show files ("Objs") read into a fresh show; the first byte picks which. A refused
// buffer changes nothing; what was read writes a buffer that reads back to the same bytes, into a
// fresh object and into one that held other values, and a show file read, written and read again
// gives the same tree.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/TreeState.h"

#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "replication/Logger.h"
#include "replication/obj/Manager.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace tesmir::fuzz {

namespace {

using netrep::obj::Manager;

constexpr std::uint8_t TABLES = 6;
constexpr std::uint8_t SHOW_FILE = TABLES;

std::unique_ptr<netrep::model::Object> makeObject(std::uint8_t selector)
{
    switch (selector % TABLES) {
    case 0:
        return std::make_unique<Show>();
    case 1:
        return std::make_unique<Area>();
    case 2:
        return std::make_unique<UserPage>();
    case 3:
        return std::make_unique<UserScreen>();
    case 4:
        return std::make_unique<UserTheme>();
    default:
        return std::make_unique<User>();
    }
}

Bytes save(Show& show)
{
    Manager manager;
    manager.setRoot(&show);
    flatbuffers::FlatBufferBuilder builder(1024);
    return finished(builder, manager.flatbuffersWrite(builder, 0), Manager::flatbuffersIdentifier());
}

bool load(Show& show, const std::uint8_t* data, std::size_t size)
{
    Manager manager;
    manager.setRoot(&show);
    const auto* tree = Manager::flatbuffersReadRoot(netrep::Buffer{data, size});
    return tree && manager.flatbuffersRead(tree, 0);
}

// A show with one of each layout object and a few settings off their defaults.
void fill(Show& show)
{
    show.setName("tour");
    show.setElikoXYZOffset({1, 2, 3});
    show.setLumivexShowMaskColor(QColor(1, 2, 3));
    show.setDefaultAdminPassword("admin");
    show.sanitize();
    UserPage* page = show.getUserPage(1, 1, 1);
    page->setActionGroupUid(2);
    page->setActionUid(5);
    page->areaList()->split(1u, true, 0.5);
    show.getArea(1, 1, 1, 1)->setViewId(101);
}

void addSeed(std::vector<Bytes>& seeds, std::uint8_t selector, const Bytes& bytes)
{
    seeds.push_back(Bytes{selector});
    seeds.back().insert(seeds.back().end(), bytes.begin(), bytes.end());
}

// An object holding +0.0 where a field's default is not 0, which reading a whole table replaces
// (a negative zero there is written), where a fresh one holds the default.
std::unique_ptr<netrep::model::Object> heldObject(std::uint8_t selector)
{
    auto object = makeObject(selector);
    if (auto* show = dynamic_cast<Show*>(object.get())) {
        show->setElikoUpdateRate(0);
        show->setElikoPositionStdTooNoisy(0);
        show->setLumivexShowMaskAlpha(0);
    }
    return object;
}

void readTable(std::uint8_t selector, const std::uint8_t* data, std::size_t size)
{
    const auto object = makeObject(selector);
    const Bytes before = ownBuffer(*object);
    if (readOwnBuffer(*object, data, size)) {
        checkBufferRoundTrip(*object, *makeObject(selector));
        checkBufferRoundTrip(*object, *heldObject(selector));
    } else {
        require(ownBuffer(*object) == before, "a refused buffer changes nothing");
    }
}

void readShowFile(const std::uint8_t* data, std::size_t size)
{
    const AlignedBytes input(data, size);
    Show first;
    if (!load(first, input.data(), input.size())) {
        Show fresh;
        require(save(first) == save(fresh), "a refused show file changes nothing");
        return;
    }
    const Bytes written = save(first);
    Show second;
    require(load(second, written.data(), written.size()), "a written show reads back");
    requireEqual(treeState(first), treeState(second), "a show written and read again equals the show read");
}

// The salts of the password hashes, in the seeds and in what an input hashes, come from a fixed
// stream: otherwise every run of one commit would start from other seeds.
void useFixedRandomBytes()
{
    static std::uint64_t drawn = 0;
    static randombytes_implementation fixed = {
        [] { return "fixed"; },
        [] {
            std::uint32_t value = 0;
            randombytes_buf(&value, sizeof value);
            return value;
        },
        nullptr,
        nullptr,
        [](void* buffer, std::size_t size) {
            unsigned char seed[randombytes_SEEDBYTES] = {};
            const std::uint64_t index = drawn++;
            std::memcpy(seed, &index, sizeof index);
            randombytes_buf_deterministic(buffer, size, seed);
        },
        nullptr,
    };
    randombytes_set_implementation(&fixed);
}

} // namespace

void setUp()
{
    useFixedRandomBytes();
    routeLoggers<netrep::Logger, tesmir::Logger>();
    // Damaged hashes read as clear passwords, which are hashed: at the cheapest cost here.
    PasswordHasher::setCost(PasswordHasher::minimumCost());
}

std::vector<Bytes> seeds()
{
    std::vector<Bytes> seeds;
    Show show;
    for (std::uint8_t selector = 0; selector < TABLES; ++selector)
        addSeed(seeds, selector, ownBuffer(*makeObject(selector)));
    addSeed(seeds, SHOW_FILE, save(show));
    fill(show);
    addSeed(seeds, 0, ownBuffer(show));
    addSeed(seeds, 1, ownBuffer(*show.getArea(1, 1, 1, 1)));
    addSeed(seeds, 2, ownBuffer(*show.getUserPage(1, 1, 1)));
    addSeed(seeds, 5, ownBuffer(*show.getUser(1)));
    addSeed(seeds, SHOW_FILE, save(show));
    return seeds;
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    if (size == 0)
        return 0;
    if (data[0] % (TABLES + 1) == SHOW_FILE)
        readShowFile(data + 1, size - 1);
    else
        readTable(data[0], data + 1, size - 1);
    runPostedEvents();
    return 0;
}
