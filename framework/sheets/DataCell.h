#pragma once

#include <string>

namespace SheetParse {

class DataRow;

// One cell of a sheet row: its raw text and its position in the row when it was read (positions are not
// renumbered when comment columns are removed, so they name the column of the file).
class DataCell {
public:
    explicit DataCell(std::string data) : _rawData(std::move(data)) {}

    int Index() const { return _index; }
    const DataRow* Row() const { return _row; }
    const std::string& RawData() const { return _rawData; }
    const std::string& StringValue() const { return _rawData; }
    bool IsBlank() const { return _rawData.empty(); }
    bool IsComment() const { return !_rawData.empty() && _rawData.front() == '#'; }

    // "(workbook:table:row:cell)".
    std::string ToString() const;

private:
    friend class DataRow;
    int _index = 0;
    const DataRow* _row = nullptr;
    std::string _rawData;
};

}  // namespace SheetParse
