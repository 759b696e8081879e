#pragma once

#include <map>
#include <string>

namespace ot {

class tFvar;
class tStat;

// Gives every master of the fvar's design space a style name and its style words and
// weight and width values: from the STAT axis values (when stat is given), else from
// the words of the standard axes, else from a named instance. Each rename goes into
// renames (old name to new name) so that the layers named after masters can follow.
void nameMasters(tFvar &fvar, const tStat *stat, std::map<std::string, std::string> &renames);

} // namespace ot
