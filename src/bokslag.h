// The kinds of workbook, each opened by its own reader once
// apne_arbeidsbok has told which it is.
#ifndef SNITTPLASSERING_BOKSLAG_H
#define SNITTPLASSERING_BOKSLAG_H

#include <memory>

#include "arbeidsbok.h"
#include "zip.h"

// Office Open XML: the zip holds xl/workbook.xml.
std::unique_ptr<arbeidsbok> apne_xlsx(std::shared_ptr<const zipfil> z,
                                      bokfeil& feil);
// OpenDocument in its zip: content.xml; where that is no spreadsheet,
// nullptr and bokfeil::art::ikke_bok.
std::unique_ptr<arbeidsbok> apne_ods(const std::shared_ptr<const zipfil>& z,
                                     bokfeil& feil);
// Flat OpenDocument: the file is the XML; where its root is no
// office:document of a spreadsheet, nullptr and bokfeil::art::ikke_bok.
std::unique_ptr<arbeidsbok> apne_fods(int fd, bokfeil& feil);

#endif
