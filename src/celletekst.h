// A workbook cell's value as the text a list's field has: numbers as the
// number they are, dates as DD.MM.YYYY, times as HH:MM:SS, and the
// references that place a cell (C5).
#ifndef SNITTPLASSERING_CELLETEKST_H
#define SNITTPLASSERING_CELLETEKST_H

#include <cstdint>
#include <string>
#include <string_view>

// How a number is shown: as itself, or as the date, time or both its
// serial stands for; varighet is an elapsed time ([h]:mm), its hours not
// taken modulo a day.
enum class tallvisning : std::uint8_t { tall, dato, tid, dato_tid, varighet };

// The number in tekst, as a decimal or exponent form reads (no blanks,
// no hex, no inf or nan); false where tekst is none.
bool les_tall(std::string_view tekst, double& x);

// x as text: its integer where it is whole at 15 significant digits
// ("40" for 39.99999999999999), else the shortest text that reads back
// as x ("39.9"). Appended to ut.
void tall_tekst(double x, std::string& ut);

// Whether tekst is an integer that tall_tekst writes as it stands: up to
// 15 digits, a '-' before or not, no leading zero. Most cells of a list
// are, and need no reading as a double.
bool er_kort_heltall(std::string_view tekst);

// A spreadsheet's serial x, days since its epoch with the time as the
// fraction, shown as v says. dato1904: the epoch 01.01.1904 (serial 0);
// else 1900's, where serial 1 is 01.01.1900 and 60 the 29.02.1900 that
// never was. Appended to ut; false (ut untouched) where x is no date that
// can be shown: negative, NaN, or past 31.12.9999.
bool serietall_tekst(double x, tallvisning v, bool dato1904, std::string& ut);

// An ISO 8601 date, YYYY-MM-DD with a time THH:MM:SS[.fff] after it or
// not, as DD.MM.YYYY or DD.MM.YYYY HH:MM:SS; false where it is none.
bool iso_dato_tekst(std::string_view iso, std::string& ut);

// An ISO 8601 duration PT..H..M..S (a day's part as P1DT.., a sign in
// front) as HH:MM:SS, its hours past 24 kept; false where it is none.
bool varighet_tekst(std::string_view varighet, std::string& ut);

// A cell reference, "C5": its column from 0 and its row from 1 (0 where
// it names a column alone); false where it is none. A sheet's bounds are
// the caller's: up to four letters and nine digits are read.
bool les_cellereferanse(std::string_view ref, std::uint32_t& kolonne,
                        std::uint32_t& rad);

#endif
