#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

class Axes;

// A design axis, in user units.
struct Axis {
    std::string name;
    std::string shortName; // empty: made from the name when first needed
    std::string type;      // tag text
    double defaultValue = 0;
    double minimum = 0;
    double maximum = 1000;

    // The value through the axis map; axes have no maps yet, so this is the identity.
    double map(double value) const { return value; }
    // The own short name, else the one the axes make for the name.
    std::string shortNameIn(Axes &axes) const;
};

// A master of the design space.
struct Master {
    std::string name;
    std::int32_t index = 0;
    std::vector<double> userLocation; // one value per axis
    std::vector<double> normalizedLocation;
    double weightValue = -1; // -1 when unknown
    double widthValue = -1;

    Master() = default;
    // Both locations are the given one.
    Master(std::string masterName, std::int32_t masterIndex, const std::vector<double> &location);
};

// The design space of a style: its axes, its masters and the short names of the axes.
class Axes {
public:
    std::vector<Axis> axes;
    std::vector<Master> masters;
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
