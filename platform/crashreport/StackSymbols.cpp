/*
 * Turns the raw addresses in a crash event into function names. namedEnvelope() cuts the envelope
 * into header line, item line and payload; name() walks the event's exception values; nameFrames()
 * asks a shared Symbols about each unnamed frame. Symbols picks the image that covers the address
 * and opens its ELF file through libdwfl when first needed. Qt's JSON objects and arrays are
 * values, so a changed level has to be inserted back into its parent, from the frame up to the
 * event. What cannot be named is left as it came.
 */
#include "platform/crashreport/StackSymbols.h"

#include "common/qt/QtJsonGuard.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crashreport {
namespace {

struct Image {
    quint64 address = 0;
    quint64 size = 0;
    QString path;
    QByteArray buildId;
};

// Accepts only a string with the "0x" prefix: "0x7f10" gives 32528. A missing field or a JSON
// number reads as an empty string here, and "0x" without digits fails the conversion, so these
// give nullopt rather than address 0.
std::optional<quint64> addressOf(const QJsonValue& value)
{
    const QString text = value.toString();
    if (!text.startsWith(QLatin1String("0x")))
        return std::nullopt;
    bool ok = false;
    const quint64 address = text.mid(2).toULongLong(&ok, 16);
    return ok ? std::optional(address) : std::nullopt;
}

std::vector<Image> imagesOf(const QJsonObject& event)
{
    std::vector<Image> images;
    for (const QJsonValue& entry : event["debug_meta"].toObject()["images"].toArray()) {
        const QJsonObject fields = entry.toObject();
        const auto address = addressOf(fields["image_addr"]);
        // JSON numbers are doubles. Staying under 9.0e15, just below 2^53, keeps whole sizes exact
        // and the cast to quint64 in range; a missing size reads as 0 and drops the image. An
        // image without a build id is dropped too, as its file could not be checked.
        const double size = fields["image_size"].toDouble();
        const QByteArray buildId = fields["code_id"].toString().toLatin1();
        if (address && size > 0 && size < 9.0e15 && !buildId.isEmpty())
            images.push_back({*address, static_cast<quint64>(size), fields["code_file"].toString(), buildId});
    }
    return images;
}

// A name that is not a mangled C++ one, such as "main", makes the call fail with a status other
// than 0 and is used as it stands. The buffer comes from malloc, hence std::free, which accepts
// null.
QString demangled(const char* symbol)
{
    int status = 0;
    char* text = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && text ? text : symbol);
    std::free(text);
    return name.left(StackSymbols::MAX_FUNCTION_CHARS);
}

// The symbols of one image's file, placed where the report saw it; none when the file is not a
// regular file or is not the build the report names.
class ImageSymbols {
public:
    // Leaves _module set only when the file opened, is a regular one and carries the right build
    // id. In the other cases it stays null, and functionAt() answers with an empty string.
    explicit ImageSymbols(const Image& image)
    {
        static const Dwfl_Callbacks callbacks = {
            dwfl_build_id_find_elf, dwfl_standard_find_debuginfo, dwfl_offline_section_address, nullptr};
        const QByteArray path = QFile::encodeName(image.path);
        // The path comes from the report, so it may name anything by now. O_NONBLOCK keeps the
        // open from waiting for a writer on a FIFO; the type is then checked on the descriptor
        // itself, so it is the opened file that is judged.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        struct stat info = {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
            _dwfl = dwfl_begin(&callbacks);
        // The descriptor is the module's from here on, when the module is made.
        _module = _dwfl ? dwfl_report_elf(_dwfl, path.constData(), path.constData(), fd, image.address, false) : nullptr;
        // libdwfl wants the reporting phase closed before a module is queried, even when reporting
        // the file failed.
        if (_dwfl)
            dwfl_report_end(_dwfl, nullptr, nullptr);
        if (!_module) {
            ::close(fd);
            return;
        }
        const unsigned char* bits = nullptr;
        GElf_Addr where = 0;
        const int length = dwfl_module_build_id(_module, &bits, &where);
        // toHex() writes lower-case digits, so the report's id has to be lower case to match.
        // Forgetting the module leaks nothing: _dwfl owns it and releases it in the destructor.
        if (length <= 0 || QByteArray(reinterpret_cast<const char*>(bits), length).toHex() != image.buildId)
            _module = nullptr;
    }
    ~ImageSymbols() { dwfl_end(_dwfl); }
    ImageSymbols(const ImageSymbols&) = delete;
    ImageSymbols& operator=(const ImageSymbols&) = delete;

    QString functionAt(quint64 address) const
    {
        if (!_module)
            return {};
        GElf_Off offset = 0;
        GElf_Sym symbol = {};
        // The module was reported at the image's address in the crashed process, so the frame's
        // address goes in unchanged, with no load offset to subtract.
        const char* name = dwfl_module_addrinfo(_module, address, &offset, &symbol, nullptr, nullptr, nullptr);
        return name ? demangled(name) : QString();
    }

private:
    Dwfl* _dwfl = nullptr;
    Dwfl_Module* _module = nullptr;
};

// Each image's symbols, opened when a frame first needs them.
class Symbols {
public:
    // Sized from _images, since the parameter has been moved from by then. That relies on _images
    // being declared before _symbols.
    explicit Symbols(std::vector<Image> images) : _images(std::move(images)), _symbols(_images.size()) {}

    QString functionAt(quint64 address, bool calling)
    {
        for (std::size_t i = 0; i < _images.size(); ++i) {
            // Subtracting after the first comparison avoids the overflow that address + size could
            // have. An image at 0x1000 of size 0x200 covers 0x1000 to 0x11ff.
            if (address < _images[i].address || address - _images[i].address >= _images[i].size)
                continue;
            // An image whose file could not be used keeps its empty ImageSymbols, so later frames
            // do not open the file again.
            if (!_symbols[i])
                _symbols[i] = std::make_unique<ImageSymbols>(_images[i]);
            // A caller's frame holds the address after its call: the call itself is one before.
            return _symbols[i]->functionAt(calling ? address - 1 : address);
        }
        return {};
    }

private:
    std::vector<Image> _images;
    std::vector<std::unique_ptr<ImageSymbols>> _symbols;
};

// The last frame is the interrupted one; every other was interrupted in a call.
bool nameFrames(QJsonArray& frames, Symbols& symbols)
{
    bool named = false;
    for (int i = 0; i < frames.size(); ++i) {
        QJsonObject frame = frames[i].toObject();
        const auto address = addressOf(frame["instruction_addr"]);
        // A frame that already has a function keeps it, so a second pass over the same event
        // changes nothing there.
        if (!address || frame.contains("function"))
            continue;
        // With three frames, 0 and 1 count as calling and 2 does not. If a call is the last
        // instruction of its function and the next function starts at 0x1120, the return address
        // 0x1120 would name the wrong one; 0x111f names the caller.
        const QString function = symbols.functionAt(*address, i + 1 < frames.size());
        if (function.isEmpty())
            continue;
        frame.insert("function", function);
        frames[i] = frame;
        named = true;
    }
    return named;
}

} // namespace

QByteArray StackSymbols::namedEnvelope(const QByteArray& envelope, std::size_t maxBytes)
{
    // For "H\nI\nP" headerEnd is 1 and itemEnd is 3: the item line is "I" and the payload starts
    // at 4. With fewer than two line breaks there is no payload to name.
    const int headerEnd = envelope.indexOf('\n');
    const int itemEnd = headerEnd < 0 ? -1 : envelope.indexOf('\n', headerEnd + 1);
    if (itemEnd < 0)
        return envelope;
    const auto item = common::qt::readOutsideJson(envelope.mid(headerEnd + 1, itemEnd - headerEnd - 1));
    if (!item.ok() || item.document.object()["type"].toString() != QLatin1String("event"))
        return envelope;
    const auto payload = common::qt::readOutsideJson(envelope.mid(itemEnd + 1));
    if (!payload.ok() || !payload.document.isObject())
        return envelope;
    QJsonObject event = payload.document.object();
    if (!name(event))
        return envelope;
    // The first two lines are kept byte for byte. Compact JSON holds no line breaks, so the
    // payload remains a single line.
    const QByteArray named = envelope.left(itemEnd + 1) + QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    return static_cast<std::size_t>(named.size()) <= maxBytes ? named : envelope;
}

bool StackSymbols::name(QJsonObject& event)
{
    std::vector<Image> images = imagesOf(event);
    if (images.empty())
        return false;
    // Shared by all exception values, so a file needed by several stacks is opened once per event.
    Symbols symbols(std::move(images));
    QJsonObject exception = event["exception"].toObject();
    QJsonArray values = exception["values"].toArray();
    bool named = false;
    for (int i = 0; i < values.size(); ++i) {
        QJsonObject value = values[i].toObject();
        QJsonObject stacktrace = value["stacktrace"].toObject();
        QJsonArray frames = stacktrace["frames"].toArray();
        if (!nameFrames(frames, symbols))
            continue;
        stacktrace.insert("frames", frames);
        value.insert("stacktrace", stacktrace);
        values[i] = value;
        named = true;
    }
    if (!named)
        return false;
    exception.insert("values", values);
    event.insert("exception", exception);
    return true;
}

} // namespace crashreport
