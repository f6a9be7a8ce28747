#pragma once

namespace SheetParse {

// A data asset that finishes itself after a sheet import has filled it (the import calls OnParsed once it
// has used at least two sheets for the asset).
class IParsable {
public:
    virtual ~IParsable() = default;
    virtual void OnParsed() = 0;
};

}  // namespace SheetParse
