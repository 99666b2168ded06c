// Decodes the EDID base block into the information panel's thirteen monitor rows.
#pragma once
#include <string>

#include "monitorinfo/EdidBuffer.h"
#include "monitorinfo/InfoRow.h"

namespace pb {

// Upper-case hex digits without prefix or leading zeros; empty for values below 1.
std::string IntToHexText(long long value);

// The month (1 to 12) of 1 January of `year` plus 7 x `weeks` days.
int MonthOfWeek(int year, int weeks);

// The diagonal in whole inches of an image of h x v centimetres, halves to the even neighbour.
long DiagonalInches(int h, int v);

// The thirteen rows from the buffer's first 128 bytes; `decimalSeparator` goes between the
// whole and the fractional digits of the gamma.
InfoRows DecodeEdidRows(const EdidBuffer& edid, const std::string& decimalSeparator);

// The thirteen rows with every value "N/A" (the registry could not be reached).
InfoRows NotAvailableEdidRows();

// The thirteen rows with empty values (the registry read failed).
InfoRows EmptyEdidRows();

}  // namespace pb
