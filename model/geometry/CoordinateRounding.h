#pragma once

// Whether edits round node coordinates to whole units. One in-memory switch for the whole
// process, on at start; the application sets it from the active package's
// "editor.round_coordinates" option, and code that must not round for a while holds a
// CoordinateRoundingGuard. Code reads this switch, never the preference.
bool coordinateRoundingSwitch();
void setCoordinateRoundingSwitch(bool on);
// The package option: 1 rounds; 0 and 2 leave coordinates as they are.
void setCoordinateRoundingFromOption(int option);

inline bool nodeRoundingSwitch() { return coordinateRoundingSwitch(); }

// Sets the switch for its lifetime and restores the previous value afterwards.
class CoordinateRoundingGuard {
public:
    explicit CoordinateRoundingGuard(bool on);
    ~CoordinateRoundingGuard();
    CoordinateRoundingGuard(const CoordinateRoundingGuard &) = delete;
    CoordinateRoundingGuard &operator=(const CoordinateRoundingGuard &) = delete;

private:
    bool previous_;
};

using NodeRoundingGuard = CoordinateRoundingGuard;
