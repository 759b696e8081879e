#pragma once

#include <functional>
#include <string>

namespace bm {

// Called with an entry's full path and the relative folder of its level (null when the
// walk was started without one). Answering false ends the level's scan when the walk
// was asked to stop.
using FileWalkCallback = std::function<bool(const std::string &path, const std::string *relativeFolder)>;

// Reports every entry of folder in listing order, skipping "." and ".." and any entry
// named "__MACOSX". With recursive set, sub-folders are walked before they are reported,
// except ".ufo" packages (reported, never entered) and links (never followed). False
// when the folder cannot be listed, or when a callback answered false and stopOnFalse
// is set.
bool forEachFile(const std::string &folder, const std::string *relativeFolder, bool recursive,
                 const FileWalkCallback &callback, bool stopOnFalse);

} // namespace bm
