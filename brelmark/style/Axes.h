#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bm {

class Axes;

// A named value of an axis (a style word for a stretch of the axis), in user units.
struct AxisValue {
    static constexpr std::int32_t kElidable = 0x0002;

    std::int32_t axisIndex = 0;
    std::int32_t flags = 0;
    std::uint16_t nameId = 0;
    std::string name;
    double nominal = 0;
    double rangeMinimum = 0;
    double rangeMaximum = 0;
    double linked = 0;
    std::vector<std::pair<std::int32_t, double>> axisPairs; // (axis index, value) of a multi-axis value

    bool elidable() const { return (flags & kElidable) != 0; }
};

// One point of an axis's normalized map.
struct AxisMapPoint {
    double normalized = 0;
    double user = 0;
};

// A design axis, in user units.
struct Axis {
    std::string name;
    std::string shortName; // empty: made from the name when first needed
    std::string type;      // tag text
    double defaultValue = 0;
    double minimum = 0;
    double maximum = 1000;
    bool hidden = false;
    std::int32_t ordering = 0;
    // Ascending normalized coordinates with their user values; empty: the linear map
    // through minimum, default and maximum.
    std::vector<AxisMapPoint> normalizedMap;
    std::vector<AxisValue> values;

    Axis() = default;
    // An axis named by its tag text.
    explicit Axis(const std::string &tagText) : name(tagText), type(tagText) {}

    // The map (-1, minimum), (0, default), (1, maximum).
    void resetNormalizedMap();
    // The normalized map becomes the entries of an avar-style map (mapped coordinate to
    // coordinate of the linear map), each with the linear map's user value.
    void setNormalizedMap(const std::map<double, double> &mappedToLinear);
    // Piecewise linear through the normalized map; clamped to its ends.
    double fromNormalized(double normalized) const;
    // The inverse of fromNormalized, clamped to [-1, 1].
    double toNormalized(double user) const;
    // The value whose range holds the user value (ends included); -1 when none.
    std::int32_t valueIndexAt(double user) const;

    // The value through the axis map; axes have no maps yet, so this is the identity.
    double map(double value) const { return value; }
    // The own short name, else the one the axes make for the name.
    std::string shortNameIn(Axes &axes) const;
};

// A master of the design space.
struct Master {
    std::string name;
    std::string styleName; // the name with its blanks
    std::string weightWord;
    std::string widthWord;
    std::string slopeWord;
    std::string otherWords;
    std::int32_t index = 0;
    std::vector<double> userLocation; // one value per axis
    std::vector<double> normalizedLocation;
    double weightValue = -1; // -1 when unknown
    double widthValue = -1;

    Master() = default;
    // Both locations are the given one.
    Master(std::string masterName, std::int32_t masterIndex, const std::vector<double> &location);
};

// A named instance of the design space.
struct AxesInstance {
    std::string name;
    std::vector<double> location; // one user value per axis
};

// The design space of a style: its axes, its masters and the short names of the axes.
class Axes {
public:
    std::vector<Axis> axes;
    std::vector<Master> masters;
    std::vector<AxesInstance> instances;
    std::vector<std::int32_t> axisOrder; // axis indexes in display order
    std::string elidedFallbackName;      // the style name when every axis value is elided
    std::map<std::string, std::string> shortNameByFullName; // lower-case axis name to short name
    std::map<std::string, std::string> fullNameByShortName;

    void clear() { *this = Axes(); }

    // Positions compare names ignoring ASCII case; -1 when no axis matches.
    std::int32_t axisIndexByName(std::string_view name) const;
    // Short names are made where an axis has none.
    std::int32_t axisIndexByNameOrShortName(std::string_view name);

    // Per axis, the sum of the masters' user locations times their weights; masters past
    // the weights take the first weight.
    void weightedLocation(const std::vector<double> &weights, std::vector<double> &location) const;
    // Each input value through its axis map; false when there are no axes or too few values.
    bool mapLocation(std::vector<double> &out, const std::vector<double> &in) const;

    // The OS/2 class that the "weight" ("width") axis value of a location stands for; the
    // fall-back when there is no such axis or the location has no value for it.
    double weightFromLocation(const std::vector<double> &location, double fallback) const;
    double widthFromLocation(const std::vector<double> &location, double fallback) const;

    // ":wt=400,wd=100": each axis's short name and the user value of a normalised location.
    std::string locationName(const std::vector<double> &location, int precision);
    // As locationName, with "<" or ">" where the location sits on an inner limit of a
    // region.
    std::string locationRangeName(const std::vector<double> &location, const std::vector<double> &lower,
                                  const std::vector<double> &upper, int precision);
    // Appends a master named for its location.
    void addMaster(const std::vector<double> &location, int precision);
    // The prefix followed by the weighted location of the masters, axis by axis.
    std::string instanceName(const std::string &prefix, const std::vector<double> &weights,
                             const std::string &separator);
    // Reads "Master name" or "anything:wt=400,wd=100" into one value per axis; axes the
    // text leaves out keep their defaults.
    void parseLocation(std::string_view text, std::vector<double> &location);

    // A two-character short name for the axis, different from those already made, and
    // remembered with the axis's lower-case name.
    std::string shortAxisName(const Axis &axis, std::string_view prefix);

private:
    double axisValueFromLocation(std::string_view axisName, const std::vector<double> &location, double scale,
                                 double base, double fallback) const;
};

} // namespace bm
