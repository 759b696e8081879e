#include "brelmark/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <system_error>

namespace bm {

namespace {

constexpr double kNumberTextIntegralTolerance = 1e-12;
// Enough decimals to show the leading digits of even the smallest doubles (about 1e-324).
constexpr int kNumberTextMaxPrecision = 340;
// Every finite double fits: 309 integral digits, sign, point and the decimals.
constexpr int kNumberTextBufferSize = 320 + kNumberTextMaxPrecision;

// A stream that reads the same in every process locale.
std::istringstream classicNumberInput(std::string_view s)
{
    std::istringstream in{std::string(s)};
    in.imbue(std::locale::classic());
    return in;
}

bool hasOnlyDecimalIntegerBytes(std::string_view s)
{
    return s.find_first_not_of("+-0123456789") == std::string_view::npos;
}

bool isHexDigitForNumber(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool readHexIntegerText(std::string_view s, std::int32_t &value)
{
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    if (s.substr(0, 2) == "0x")
        s.remove_prefix(2);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, 16);
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || magnitude > limit)
        return false;
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
    return true;
}

bool isIntegralForNumberText(double x, double &integral)
{
    const double fraction = std::modf(x, &integral);
    return std::isfinite(x) && std::fabs(fraction) <= kNumberTextIntegralTolerance;
}

std::string fixedNumberText(double x, int precision)
{
    char buffer[kNumberTextBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, precision);
    return std::string(buffer, result.ptr);
}

// Integral values print in full digits; a negative zero prints as 0.
std::string integralNumberText(double integral) { return fixedNumberText(integral == 0 ? 0.0 : integral, 0); }

std::string fractionNumberText(double x, int precision)
{
    if (std::isnan(x))
        return "nan";
    if (precision <= 0)
        precision = 6;
    std::string text = fixedNumberText(x, std::min(precision, kNumberTextMaxPrecision));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace

std::int32_t parseInteger(std::string_view s, bool *ok)
{
    std::int32_t value = 0;
    bool read = false;
    if (hasOnlyDecimalIntegerBytes(s)) {
        auto in = classicNumberInput(s);
        read = static_cast<bool>(in >> value);
    }
    if (ok)
        *ok = read;
    return read ? value : 0;
}

std::int32_t parseHexInteger(std::string_view s, bool *ok)
{
    std::int32_t value = 0;
    const bool read = isHexNumber(s) && readHexIntegerText(s, value);
    if (ok)
        *ok = read;
    return read ? value : 0;
}

bool isInteger(std::string_view s)
{
    bool ok = false;
    parseInteger(s, &ok);
    return ok;
}

bool isHexNumber(std::string_view s)
{
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    if (s.substr(0, 2) == "0x")
        s.remove_prefix(2);
    return std::all_of(s.begin(), s.end(), isHexDigitForNumber);
}

bool isNumber(std::string_view s)
{
    double value = 0;
    auto in = classicNumberInput(s);
    return static_cast<bool>(in >> value);
}

std::string formatNumber(double x, int precision)
{
    double integral = 0;
    if (isIntegralForNumberText(x, integral))
        return integralNumberText(integral);
    return fractionNumberText(x, precision);
}

std::string plistNumber(double x)
{
    double integral = 0;
    if (isIntegralForNumberText(x, integral))
        return "<integer>" + integralNumberText(integral) + "</integer>";
    return "<real>" + fractionNumberText(x, 6) + "</real>";
}

} // namespace bm
