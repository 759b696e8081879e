#include "brelmark/sfnt/Exception.h"

#include <charconv>
#include <iostream>

namespace ot {

void Exception::report() const { report(std::cerr); }

void Exception::report(std::ostream &out) const
{
    // to_chars keeps the code free of any digit grouping the stream's locale might add.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    out << "Error (OT exception): ";
    out.write(digits, end - digits);
    out << '\n';
}

void reportOperationFailure(const Exception &e)
{
    if (e.code == kCancelled)
        std::cerr << "Operation was cancelled by user\n";
    else
        e.report();
}

} // namespace ot
