// What a file is, told by its first bytes: a list's text, a workbook, or
// a file of another kind that must never be read as lines of text.
#ifndef SNITTPLASSERING_FILART_H
#define SNITTPLASSERING_FILART_H

#include <cstddef>
#include <string_view>

enum class filart {
  tekst,
  zip,   // a workbook of .xlsx or .ods, or another zip
  xml,   // a flat .fods workbook, or other XML
  ole2,  // an Excel 97-2003 workbook (.xls), or another Office file
  pdf,
  bilde,  // PNG, JPEG or GIF
};

// The kind forste, a file's first bytes (64 are enough), shows.
filart filart_for(std::string_view forste);

// How many first bytes filart_for needs to tell a file that begins with
// forste: forste.size() where they are enough, so that a list's text is
// known by its first byte, and a pipe waits for no more.
std::size_t filart_behov(std::string_view forste);

// What a file of art that is not read is, and what to do instead: the
// words of its one message.
std::string_view tekst_for(filart art);

#endif
