#pragma once

// The flag byte of every object; the values are also those the scripting layer exposes.
enum mvObjectFlags : unsigned char {
    ofReleased = 1,      // release() ran; handles treat the object as absent
    ofChanged = 2,       // waiting in the changes controller's list
    ofIgnoreChanges = 4, // notifyChanged() does nothing
    ofIgnore = 8,        // canvas hit tests pass over the object
    ofPassive = 16,      // snapping leaves the object out
    ofSlowUpdate = 32,   // held back by the changes controller during a drag
    ofAnchored = 64,     // bound by an anchor
    ofHistory = 128      // keeps history states
};
