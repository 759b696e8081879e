#include "brelmark/formats/svg/SvgAttributeValues.h"

#include "brelmark/formats/svg/SvgNumberScanner.h"
#include "brelmark/geometry/curves/Angles.h"
#include "brelmark/text/Strings.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace svg {

namespace {


// The numbers between the parentheses of one transform item, after its name.
bool transformArguments(NumberScanner &scan, std::vector<double> &values)
{
    scan.skipSeparators();
    if (scan.peek() != '(')
        return false;
    scan.advance();
    double v = 0;
    while (values.size() < 6 && scan.number(v))
        values.push_back(v);
    scan.skipSeparators();
    if (scan.peek() != ')')
        return false;
    scan.advance();
    return true;
}

bool transformItem(const std::string &name, const std::vector<double> &v, bm::Matrix &m)
{
    const std::size_t n = v.size();
    if (name == "matrix" && n == 6) {
        m = bm::Matrix(v[0], v[1], v[2], v[3], v[4], v[5]);
    } else if (name == "translate" && (n == 1 || n == 2)) {
        m = bm::Matrix::translation(v[0], n == 2 ? v[1] : 0);
    } else if (name == "scale" && (n == 1 || n == 2)) {
        m = bm::Matrix::scaling(v[0], n == 2 ? v[1] : v[0]);
    } else if (name == "rotate" && (n == 1 || n == 3)) {
        const double a = v[0] * bm::kRadiansPerDegree;
        const bm::Matrix rotation(std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0);
        m = n == 1 ? rotation
                   : bm::Matrix::translation(-v[1], -v[2]).multiplied(rotation).multiplied(
                         bm::Matrix::translation(v[1], v[2]));
    } else if (name == "skewX" && n == 1) {
        m = bm::Matrix(1, 0, std::tan(v[0] * bm::kRadiansPerDegree), 1, 0, 0);
    } else if (name == "skewY" && n == 1) {
        m = bm::Matrix(1, std::tan(v[0] * bm::kRadiansPerDegree), 0, 1, 0, 0);
    } else {
        return false;
    }
    return true;
}

bool readHexColor(std::string_view hex, bm::Color &color)
{
    if (hex.size() != 3 && hex.size() != 6)
        return false;
    std::array<int, 3> channels{};
    const std::size_t width = hex.size() / 3;
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = bm::hexDigitValue(hex[i * width]);
        const int low = bm::hexDigitValue(hex[i * width + width - 1]);
        if (high < 0 || low < 0)
            return false;
        channels[i] = high * 16 + low; // #abc is #aabbcc
    }
    color = bm::Color(channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0, 1);
    return true;
}

bool readRgbFunction(std::string_view inside, bm::Color &color)
{
    NumberScanner scan(inside);
    std::array<double, 3> channels{};
    for (double &channel : channels) {
        if (!scan.number(channel))
            return false;
        if (scan.peek() == '%') {
            scan.advance();
            channel = channel / 100 * 255;
        }
        channel = std::fmin(255, std::fmax(0, channel)) / 255;
    }
    if (!scan.atEnd())
        return false;
    color = bm::Color(channels[0], channels[1], channels[2], 1);
    return true;
}

bool readColorKeyword(std::string_view name, bm::Color &color)
{
    struct Named {
        const char *name;
        std::uint32_t rgb;
    };
    static const Named keywords[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"green", 0x008000},
        {"lime", 0x00FF00},  {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},
        {"aqua", 0x00FFFF},  {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},
        {"grey", 0x808080},  {"silver", 0xC0C0C0}, {"maroon", 0x800000}, {"olive", 0x808000},
        {"navy", 0x000080},  {"purple", 0x800080}, {"teal", 0x008080},   {"orange", 0xFFA500},
    };
    for (const Named &k : keywords)
        if (name == k.name) {
            color = bm::Color((k.rgb >> 16) / 255.0, (k.rgb >> 8 & 0xFF) / 255.0, (k.rgb & 0xFF) / 255.0, 1);
            return true;
        }
    return false;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bm::Matrix readTransform(std::string_view text)
{
    NumberScanner scan(text);
    bm::Matrix result;
    while (!scan.atEnd()) {
        std::string name;
        while (std::isalpha(static_cast<unsigned char>(scan.peek()))) {
            name += scan.peek();
            scan.advance();
        }
        std::vector<double> values;
        bm::Matrix item;
        if (name.empty() || !transformArguments(scan, values) || !transformItem(name, values, item))
            break;
        result = item.multiplied(result);
        scan.skipSeparators();
    }
    return result;
}

bool readColor(std::string_view text, bm::Color &color)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '#')
        return readHexColor(text.substr(1), color);
    if (text.size() > 5 && text.substr(0, 4) == "rgb(" && text.back() == ')')
        return readRgbFunction(text.substr(4, text.size() - 5), color);
    return readColorKeyword(text, color);
}

double readLength(const std::string *text, double fallback)
{
    double value = 0;
    if (!text)
        return fallback;
    NumberScanner scan(*text);
    return scan.number(value) ? value : fallback;
}

} // namespace svg
