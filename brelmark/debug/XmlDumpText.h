#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

namespace bm {

// Text and attribute pieces of the debug XML dump of the records.

// The five markup characters and tab, line feed and carriage return as references, other
// control bytes dropped; every byte from 0x20 up (UTF-8 included) kept as it is.
std::string xmlText(const std::string &text);
// " name=\"value\"", the value escaped as text.
std::string xmlTextAttribute(const char *name, const std::string &value);
// The value as number text, followed inside the quotes by suffix when one is given.
std::string xmlNumberAttribute(const char *name, double value, const char *suffix = nullptr);
std::string xmlIntAttribute(const char *name, std::int32_t value);
std::string xmlBoolAttribute(const char *name, bool value);

// One line of the dump: the text, a line end and a flush.
void writeXmlLine(std::ostream &out, const std::string &line);

// Dictionary sections: "<section>", key and value lines in key order, "</section>"; an
// empty map writes nothing.
void writeStringDict(const char *section, std::ostream &out, const std::map<std::string, std::string> &dict);
void writeBoolDict(const char *section, std::ostream &out, const std::map<std::string, bool> &dict);
void writeIntDict(const char *section, std::ostream &out, const std::map<std::string, std::int32_t> &dict);
void writeRealDict(const char *section, std::ostream &out, const std::map<std::string, double> &dict);

} // namespace bm
