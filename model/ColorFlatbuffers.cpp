/*
 * Converts a QColor to a FlatBuffers table and back. The writer picks one struct field by the
 * colour's spec, with byte components where they fit and floats otherwise; the reader returns the
 * colour of the first field it finds. The two functions must agree on the fields, because the
 * field present is the sole record of the colour model.
 */
#include "model/ColorFlatbuffers.h"

#include <cstdint>

namespace tesmir {

namespace {

// QColor hues run from 0 to 359, with -1 for achromatic colours, so 200 passes while 300 and -1 do
// not.
bool hueFitsByte(int hue)
{
    return hue >= 0 && hue <= UINT8_MAX;
}

// Narrows without a check: 300 would wrap to 44 and -1 to 255, so hues must pass hueFitsByte()
// first. The other QColor components already lie in 0 to 255.
std::uint8_t byteOf(int value)
{
    return static_cast<std::uint8_t>(value);
}

// The float getters convert from the colour's own model to RGB, so this also works for HSV and HSL
// input.
fbs::ColorExtendedRgb extendedRgbOf(const QColor& color)
{
    return {static_cast<float>(color.redF()), static_cast<float>(color.greenF()), static_cast<float>(color.blueF()),
        static_cast<float>(color.alphaF())};
}

} // namespace

flatbuffers::Offset<fbs::Color> flatbuffersWriteColor(flatbuffers::FlatBufferBuilder& builder, const QColor& color)
{
    // This opens a table in the builder, and FlatBuffers forbids nesting, so a caller must write
    // the colour before starting its own table.
    fbs::ColorBuilder table(builder);
    const auto asExtendedRgb = [&] {
        const fbs::ColorExtendedRgb extendedRgb = extendedRgbOf(color);
        // Structs are copied into the table at once, so the address of a local is enough.
        table.add_extendedRgb(&extendedRgb);
    };
    switch (color.spec()) {
    case QColor::Rgb: {
        const fbs::ColorRgb rgb(byteOf(color.red()), byteOf(color.green()), byteOf(color.blue()), byteOf(color.alpha()));
        table.add_rgb(&rgb);
        break;
    }
    case QColor::Hsv:
        if (!hueFitsByte(color.hsvHue())) {
            asExtendedRgb();
            break;
        }
        {
            // The block ends the struct's scope; without it the next case label would jump over an
            // initialization, which C++ rejects.
            const fbs::ColorHsv hsv(
                byteOf(color.hsvHue()), byteOf(color.hsvSaturation()), byteOf(color.value()), byteOf(color.alpha()));
            table.add_hsv(&hsv);
        }
        break;
    case QColor::Hsl:
        if (!hueFitsByte(color.hslHue())) {
            asExtendedRgb();
            break;
        }
        {
            const fbs::ColorHsl hsl(
                byteOf(color.hslHue()), byteOf(color.hslSaturation()), byteOf(color.lightness()), byteOf(color.alpha()));
            table.add_hsl(&hsl);
        }
        break;
    case QColor::Cmyk: {
        const fbs::ColorCmyk cmyk(byteOf(color.cyan()), byteOf(color.magenta()), byteOf(color.yellow()),
            byteOf(color.black()), byteOf(color.alpha()));
        table.add_cmyk(&cmyk);
        break;
    }
    case QColor::ExtendedRgb:
        asExtendedRgb();
        break;
    // No field is added, yet the table is still finished, and it reads back as an invalid colour.
    case QColor::Invalid:
        break;
    }
    return table.Finish();
}

QColor flatbuffersReadColor(const fbs::Color* table)
{
    if (!table)
        return {};
    // Struct accessors return null for an absent field. The writer adds at most one, so its own
    // tables match at most one of these tests.
    if (const auto* rgb = table->rgb())
        return QColor::fromRgb(rgb->r(), rgb->g(), rgb->b(), rgb->a());
    if (const auto* hsv = table->hsv())
        return QColor::fromHsv(hsv->h(), hsv->s(), hsv->v(), hsv->a());
    if (const auto* hsl = table->hsl())
        return QColor::fromHsl(hsl->h(), hsl->s(), hsl->l(), hsl->a());
    if (const auto* cmyk = table->cmyk())
        return QColor::fromCmyk(cmyk->c(), cmyk->m(), cmyk->y(), cmyk->k(), cmyk->a());
    // The spec is not restored for a hue that took this path: an HSV colour with hue 300 comes
    // back as RGB.
    if (const auto* extended = table->extendedRgb())
        return QColor::fromRgbF(extended->r(), extended->g(), extended->b(), extended->a());
    return {};
}

} // namespace tesmir
