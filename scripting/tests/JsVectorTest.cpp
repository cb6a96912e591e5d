/*
 * Checks how script values turn into Qt vectors and back, using one script engine per test with
 * the Vector2D and Vector3D constructors registered. One table converts evaluated values with
 * extractFromJsValue, another builds vectors in script with new. The other tests convert wrapped
 * Qt variants, count valueChanged signals and write components from script. A failed conversion
 * yields a zero vector, so the message and the error type tell it from a real zero.
 */
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVector3D.h"

#include <QJSEngine>
#include <QVariant>

#include <gtest/gtest.h>

#include <string>

namespace tesmir {
namespace {

// Differs from the number of QJSValue::TypeError, so a row can prove that errorType was left
// alone.
constexpr int UNTOUCHED = -1;

class ScriptVectors : public ::testing::Test {
protected:
    ScriptVectors()
    {
        JsVector2D::registerAsGlobal(engine);
        JsVector3D::registerAsGlobal(engine);
    }

    JavaScriptEngine engine;
};

// One script value with its outcome for both types, because it can fit one and fail for the other:
// [1, 2] is too small for Vector3D but gives (1, 2) as Vector2D.
struct ExtractCase {
    const char* name;
    const char* value;
    QVector3D expected3D;
    const char* error3D;
    QVector2D expected2D;
    const char* error2D;
};

class ExtractFromJsValue : public ScriptVectors, public ::testing::WithParamInterface<ExtractCase> { };

TEST_P(ExtractFromJsValue, ConvertsOrSaysWhy)
{
    const auto& row = GetParam();
    const auto value = engine.evaluate(QString::fromUtf8(row.value));

    int errorType = UNTOUCHED;
    QString message;
    EXPECT_EQ(JsVector3D::extractFromJsValue(value, &errorType, &message), row.expected3D);
    EXPECT_EQ(message.toStdString(), row.error3D);
    EXPECT_EQ(errorType, *row.error3D ? int(QJSValue::TypeError) : UNTOUCHED);

    // Both outputs are reset, otherwise leftovers of the 3D conversion would pass for a 2D result.
    errorType = UNTOUCHED;
    message.clear();
    EXPECT_EQ(JsVector2D::extractFromJsValue(value, &errorType, &message), row.expected2D);
    EXPECT_EQ(message.toStdString(), row.error2D);
    EXPECT_EQ(errorType, *row.error2D ? int(QJSValue::TypeError) : UNTOUCHED);

    // Null is allowed for both outputs; failing rows must still return the zero vector then.
    EXPECT_EQ(JsVector2D::extractFromJsValue(value, nullptr, nullptr), row.expected2D) << "without error outputs";
}

// Array elements that are not numbers count as 0 without an error, so true does not become 1. A
// missing y in an object is 0 as well, while the string '1,2,3' is refused, not parsed.
INSTANTIATE_TEST_SUITE_P(Values, ExtractFromJsValue,
    ::testing::Values(ExtractCase { "ThreeElements", "[1, 2, 3, 4]", { 1, 2, 3 }, "", { 1, 2 }, "" },
        ExtractCase { "TwoElements", "[1, 2]", {}, "Fail to too small array to Vector3D", { 1, 2 }, "" },
        ExtractCase { "OneElement", "[1]", {}, "Fail to too small array to Vector3D", {},
            "Fail to too small array to Vector2D" },
        ExtractCase { "NonNumbersInArray", "[NaN, 'a', true]", {}, "", {}, "" },
        ExtractCase { "ObjectWithXAndZ", "({ x: 1, z: 3 })", { 1, 0, 3 }, "", { 1, 0 }, "" },
        ExtractCase { "AnotherVector", "new Vector3D(4, 5, 6)", { 4, 5, 6 }, "", { 4, 5 }, "" },
        ExtractCase { "Undefined", "undefined", {}, "Fail to assign 'undefined' to Vector3D", {},
            "Fail to assign 'undefined' to Vector2D" },
        ExtractCase { "Null", "null", {}, "Fail to assign 'null' to Vector3D", {}, "Fail to assign 'null' to Vector2D" },
        ExtractCase { "String", "'1,2,3'", {}, "Fail to assign unknown to Vector3D", {},
            "Fail to assign unknown to Vector2D" },
        ExtractCase { "Number", "7", {}, "Fail to assign unknown to Vector3D", {}, "Fail to assign unknown to Vector2D" },
        ExtractCase { "Boolean", "true", {}, "Fail to assign unknown to Vector3D", {},
            "Fail to assign unknown to Vector2D" }),
    [](const ::testing::TestParamInfo<ExtractCase>& param) { return std::string(param.param.name); });

TEST_F(ScriptVectors, ExtractsAVariantDirectly)
{
    const auto value = engine.jsEngine()->toScriptValue(QVariant::fromValue(QVector3D(1, 2, 3)));
    ASSERT_TRUE(value.isVariant());
    EXPECT_EQ(JsVector3D::extractFromJsValue(value, nullptr, nullptr), QVector3D(1, 2, 3));
    const auto flat = engine.jsEngine()->toScriptValue(QVariant::fromValue(QVector2D(7, 8)));
    EXPECT_EQ(JsVector2D::extractFromJsValue(flat, nullptr, nullptr), QVector2D(7, 8));
}

struct ConstructorCase {
    const char* expression;
    const char* components;
};

class VectorConstructors : public ScriptVectors, public ::testing::WithParamInterface<ConstructorCase> { };

TEST_P(VectorConstructors, BuildFromScriptArguments)
{
    // Reading z from a Vector2D gives undefined, which join() writes as empty text. That is why
    // the 2D rows end in a comma, as in "1.5,2," for new Vector2D(1.5, 2).
    const auto text = engine.evaluate(QStringLiteral("(function () { var v = %1; return [v.x, v.y, v.z].join() })()")
                                          .arg(QString::fromUtf8(GetParam().expression)));
    EXPECT_EQ(text.toString().toStdString(), GetParam().components);
}

// A constructor that cannot use its argument leaves zeros and the script goes on: [1, 2] is too
// small for Vector3D and reads as 0,0,0.
INSTANTIATE_TEST_SUITE_P(Arguments, VectorConstructors,
    ::testing::Values(ConstructorCase { "new Vector2D()", "0,0," }, ConstructorCase { "new Vector2D(1.5, 2)", "1.5,2," },
        ConstructorCase { "new Vector2D([3, 4, 5])", "3,4," }, ConstructorCase { "new Vector2D({ y: 6 })", "0,6," },
        ConstructorCase { "new Vector2D(undefined)", "0,0," }, ConstructorCase { "new Vector3D()", "0,0,0" },
        ConstructorCase { "new Vector3D(1, 2)", "1,2,0" }, ConstructorCase { "new Vector3D(1, 2, 3)", "1,2,3" },
        ConstructorCase { "new Vector3D([1, 2])", "0,0,0" },
        ConstructorCase { "new Vector3D(new Vector2D(1, 2))", "1,2,0" },
        ConstructorCase { "new Vector3D('text')", "0,0,0" }));

TEST(JsVector, ComponentSettersCompareFuzzilyAndSetValueExactly)
{
    JsVector3D vector(QVector3D(1, 0, 5));
    int changes = 0;
    QObject::connect(&vector, &JsVector3D::valueChanged, [&] { ++changes; });

    // The step is about one millionth of the value, so the setter takes both as equal and the
    // stored 1 stays.
    vector.setX(1.000001F);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(vector.x(), 1.F);
    vector.setY(0.0000001F);
    EXPECT_EQ(changes, 1) << "only exactly 0 is equal to 0";
    vector.setZ(6);
    EXPECT_EQ(changes, 2);

    // The same step in x that setX ignored counts here, since setValue compares exactly; only the
    // identical value is silent.
    const QVector3D tiny(vector.x() + 0.000001F, vector.y(), vector.z());
    vector.setValue(tiny);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(vector.value(), tiny);
    vector.setValue(tiny);
    EXPECT_EQ(changes, 3);

    JsVector2D flat(QVector2D(1, 1));
    int flatChanges = 0;
    QObject::connect(&flat, &JsVector2D::valueChanged, [&] { ++flatChanges; });
    flat.setX(1.000001F);
    flat.setY(2);
    flat.setValue(QVector2D(2, 2));
    EXPECT_EQ(flatChanges, 2);
    EXPECT_EQ(flat.value(), QVector2D(2, 2));
}

TEST_F(ScriptVectors, ScriptsWriteComponentsAsNumbers)
{
    // Components are floats, so 0.1 comes back as a slightly different double; toFixed(3) rounds
    // that to 0.100, while 2 and -4 are exact.
    const auto result = engine.evaluate(QStringLiteral(
        "var v = new Vector3D(1, 2, 3); v.x = 0.1; v.z = -4; [v.x.toFixed(3), v.y, v.z].join()"));
    EXPECT_EQ(result.toString(), QStringLiteral("0.100,2,-4"));
}

} // namespace
} // namespace tesmir
