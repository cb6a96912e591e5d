#include "common/qt/Finite.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector3D>

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>
#include <utility>

namespace common::qt {
namespace {

// Whether isFinite takes a value of type T at all.
template <class T, class = void>
struct Checked : std::false_type {};
template <class T>
struct Checked<T, std::void_t<decltype(isFinite(std::declval<const T&>()))>> : std::true_type {};

struct Unlisted {
    double value;
};

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// A type isFinite does not list is refused at compile time, not passed: it may hold a number.
TEST(Finite, ATypeNotListedIsNotTaken)
{
    EXPECT_FALSE(Checked<Unlisted>::value);
    EXPECT_FALSE((Checked<std::pair<double, double>>::value));
    for (const bool taken : {Checked<int>::value, Checked<uint>::value, Checked<bool>::value, Checked<QString>::value,
             Checked<QStringList>::value, Checked<QColor>::value, Checked<QRect>::value, Checked<QImage>::value,
             Checked<QVariant>::value, Checked<QVector3D>::value})
        EXPECT_TRUE(taken);
}

// Every floating-point number a listed type holds is checked, an extended-range colour's too.
TEST(Finite, EveryFloatingPointNumberIsChecked)
{
    EXPECT_TRUE(isFinite(1.5) && isFinite(7) && isFinite(QStringLiteral("text")) && isFinite(QColor(Qt::red)));
    EXPECT_FALSE(isFinite(NOT_A_NUMBER));
    EXPECT_FALSE(isFinite(float(INFINITE)));
    EXPECT_FALSE(isFinite(QVector3D(0, 0, float(NOT_A_NUMBER))));
    EXPECT_FALSE(isFinite(QVariant(INFINITE)));
    QColor extended = QColor(Qt::red).toExtendedRgb();
    EXPECT_TRUE(isFinite(extended));
    extended.setRedF(qreal(INFINITE));
    EXPECT_FALSE(isFinite(extended));
}

} // namespace
} // namespace common::qt
