// Where a quote opens a field and which characters stand outside quotes:
// the one reading of a line's fields that both the choice of separator
// and the split follow, so that the two never disagree.
#ifndef SNITTPLASSERING_FELTLESER_H
#define SNITTPLASSERING_FELTLESER_H

#include <string_view>

enum class felttilstand : unsigned char {
  foran,        // where a quote opens: the start, or after an opener
  i_felt,       // in plain text
  i_sitat,      // inside quotes
  etter_sitat,  // just after a quote inside quotes: "" or the close
};

// ' ', '\v' and '\f'; a tab is one too where it is not the separator.
constexpr bool er_blank(char c) { return c == ' ' || c == '\v' || c == '\f'; }

// Blanks around a field; the separator itself never is one.
constexpr bool er_feltblank(char c, char skille) {
  return (er_blank(c) || c == '\t') && c != skille;
}

// ';', a tab and ',' open a quote after them, blanks between; so does a
// blank where blank_apner (the rule for lines split at runs of blanks).
constexpr bool apner(char c, bool blank_apner) {
  return c == ';' || c == '\t' || c == ',' || (blank_apner && er_blank(c));
}

// The state after c.
constexpr felttilstand steg(felttilstand t, char c, bool blank_apner) {
  switch (t) {
    case felttilstand::i_sitat:
      return c == '"' ? felttilstand::etter_sitat : t;
    case felttilstand::etter_sitat:
      if (c == '"') return felttilstand::i_sitat;  // "" is one "
      break;
    case felttilstand::foran:
      if (c == '"') return felttilstand::i_sitat;
      if (er_blank(c)) return t;
      break;
    case felttilstand::i_felt:
      break;
  }
  return apner(c, blank_apner) ? felttilstand::foran : felttilstand::i_felt;
}

// What a line's characters outside quotes show.
struct feltlesning {
  bool semikolon = false;
  bool tab = false;
  bool komma = false;
  felttilstand slutt = felttilstand::foran;  // the state at the end
  bool apen() const { return slutt == felttilstand::i_sitat; }
  bool skilletegn() const { return semikolon || tab || komma; }
};

// Reads tekst on from the state in l.
void les_felt(std::string_view tekst, bool blank_apner, feltlesning& l);

// The separator a line is split at: '\0' for runs of blanks when, with
// quotes opening after blanks too, no ';', tab or ',' stands outside
// quotes and every quote closes; else ';' if one stands outside quotes
// (opening only after ';', tab or ','), else a tab, else ','; and '\0'
// again when neither reading finds any.
char velg_skille(std::string_view linje);

// Whether each quote of post closes, and is followed, blanks between, by
// skille ('\0' for runs of blanks) or the end: what a record over several
// lines must keep.
bool lukkes_rent(std::string_view post, char skille);

#endif
