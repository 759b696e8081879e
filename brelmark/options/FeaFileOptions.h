#pragma once

namespace bm {

// How layout features are written back as feature text.
struct Opt_OTExportFeaFile {
    bool verbose = true;
    bool write_prefix = true;
    bool write_classes = true;
    bool write_body = true;
    bool inlineLookups = true;
    bool doWriteGDEF = false;

    void setDefaults() { *this = Opt_OTExportFeaFile(); }
};

} // namespace bm
