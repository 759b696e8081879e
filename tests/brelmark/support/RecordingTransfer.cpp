#include "RecordingTransfer.h"

#include <charconv>

namespace bmtest {

namespace {

std::string number(double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string pointText(const bm::Point &p) { return number(p.x) + " " + number(p.y); }

bool RecordingTransfer::beginContour(int open, int nodeCount)
{
    calls.push_back("beginContour " + std::to_string(open) + " " + std::to_string(nodeCount));
    return accept;
}

void RecordingTransfer::moveTo(const bm::Point &p, int smooth)
{
    calls.push_back("moveTo " + pointText(p) + " s" + std::to_string(smooth));
}

void RecordingTransfer::lineTo(const bm::Point &p, int smooth)
{
    calls.push_back("lineTo " + pointText(p) + " s" + std::to_string(smooth));
}

void RecordingTransfer::offCurve(const bm::Point &p, int smooth)
{
    calls.push_back("offCurve " + pointText(p) + " s" + std::to_string(smooth));
}

void RecordingTransfer::curveTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p, int smooth)
{
    calls.push_back("curveTo " + pointText(c1) + ", " + pointText(c2) + ", " + pointText(p) + " s"
                    + std::to_string(smooth));
}

void RecordingTransfer::nodeName(const std::string &name) { calls.push_back("nodeName " + name); }

void RecordingTransfer::closeContour() { calls.push_back("closeContour"); }

void RecordingTransfer::endContour(bool closedByCurve)
{
    calls.push_back(std::string("endContour ") + (closedByCurve ? "true" : "false"));
}

bool RecordingTransfer::beginShape(const std::string &name, int contourCount, bool hasPicture)
{
    calls.push_back("beginShape " + name + " " + std::to_string(contourCount) + " "
                    + (hasPicture ? "true" : "false"));
    return accept;
}

void RecordingTransfer::pen(const bm::Brush &) { calls.push_back("pen"); }
void RecordingTransfer::body(const bm::Brush &) { calls.push_back("body"); }

void RecordingTransfer::matrix(const bm::Matrix &m)
{
    calls.push_back("matrix " + number(m.m11) + " " + number(m.m12) + " " + number(m.m21) + " "
                    + number(m.m22) + " " + number(m.dx) + " " + number(m.dy));
}

void RecordingTransfer::opacity(double value) { calls.push_back("opacity " + number(value)); }
void RecordingTransfer::picture(const bm::Bitmap &) { calls.push_back("picture"); }
void RecordingTransfer::endShape() { calls.push_back("endShape"); }

} // namespace bmtest
