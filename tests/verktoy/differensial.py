#!/usr/bin/env python3
"""Runs an old and a new build of both programs on the same inputs and
compares standard output, standard error and the exit status. Started by
differensial.sh, which builds the old programs and the locales; see there
for the usage. The generated inputs are made from --frø alone, so a run
is repeated exactly, and each difference is saved with its input.

Kinds of input (each counted on its own):
  liste/filer      every file under tests/ and fuzz/, as a file, on a pipe,
                   and three at a time in one run
  liste/stress     the shapes of make stress
  liste/generert   generated lists that hold neither of the two faults the
                   rebuilt reader mends (below): no difference is allowed
  liste/nul        lists with lines whose first character that is not a
                   blank is a NUL, and UTF-16 read as 8-bit
  liste/kommentar  lists with comment lines that hold a quote
  plassering/...   the dialogue: its corpus and every file under tests/
                   and fuzz/, generated streams and rows, in each locale,
                   and the .exe under Wine writing to a file

The two faults: 1.5.0 drops a line whose first character that is not a
blank is a NUL, and reads a comment line's open quote as the start of a
record over several lines. For an input that holds them, what the mended
reader must write is what 1.5.0 writes for the same input with each such
NUL made a U+0001 (shown as '?', as a NUL is after the mend) and each
quote in a comment line made a "'" (comments are silent, so no output
changes). With --kjente, a difference that goes once the old program is
given that input instead is counted as one of the two faults, not as a
difference.
"""

import argparse
import concurrent.futures as cf
import hashlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

# ---------------------------------------------------------------- input --

BLANK = " \t\v\f"  # the list reader's blanks at the start of a line
LINJESLUTT = re.compile(r"(\r\n|\r|\n)")
LINJESLUTT_B = re.compile(rb"(\r\n|\r|\n)")


def per_linje(tekst, gjor):
    """tekst with gjor(line) applied to each line, line ends kept."""
    deler = LINJESLUTT.split(tekst)
    for i in range(0, len(deler), 2):
        deler[i] = gjor(deler[i])
    return "".join(deler)


def per_linje_b(data, gjor):
    deler = LINJESLUTT_B.split(data)
    for i in range(0, len(deler), 2):
        deler[i] = gjor(deler[i])
    return b"".join(deler)


def nul_forst(linje, til, blank=BLANK):
    """A line's first non-blank NUL made til."""
    rest = linje.lstrip(blank)
    if rest[:1] in ("\0", b"\0"):
        return linje[: len(linje) - len(rest)] + til + rest[1:]
    return linje


def er_kommentarlinje(linje, blank=BLANK, hash_="#"):
    return linje.lstrip(blank)[:1] == hash_


def ren_linje(linje):
    """A line made free of both faults: its leading NUL a letter, and no
    quote in a line that starts with '#'."""
    linje = nul_forst(linje, "x")
    if er_kommentarlinje(linje):
        linje = linje.replace('"', "'")
    return linje


def som_gammel(blank, hash_, sitat, enkelt, en):
    """The input 1.5.0 must be given to write what the mended reader
    writes for a list, line by line: each line's leading NUL made en (U+0001), and the quotes
    of comment lines made "'" up to the first other line that holds a
    quote (after it a '#' line may be inside a record begun above, where
    its quote counts)."""
    sett = False

    def linje(l):
        nonlocal sett
        l = nul_forst(l, en, blank)
        rest = l.lstrip(blank)
        # '#' and then a blank (the first two of blank) or nothing.
        kommentar = rest[:1] == hash_ and rest[1:2] in (rest[:0], blank[0:1], blank[1:2])
        if not sett and kommentar:
            return l.replace(sitat, enkelt)
        sett = sett or sitat in l
        return l
    return linje


def som_gammel_8bit(data):
    """som_gammel for a list read as 8-bit text (UTF-8 or a single-byte
    set)."""
    bom = b"\xef\xbb\xbf" if data.startswith(b"\xef\xbb\xbf") else b""
    return bom + per_linje_b(data[len(bom):], som_gammel(
        b" \t\v\f", b"#", b'"', b"'", b"\x01"))


def som_gammel_tekst(tekst):
    return per_linje(tekst, som_gammel(BLANK, "#", '"', "'", "\x01"))


def som_gammel_fil(data):
    """As som_gammel_8bit, for a file of unknown encoding: UTF-16 by its
    mark or by NULs at one parity, as the decoder tells it, else 8-bit."""
    if data.startswith(b"\xff\xfe"):
        return som_gammel_kodet(data, "utf-16-le-bom")
    if data.startswith(b"\xfe\xff"):
        return som_gammel_kodet(data, "utf-16-be-bom")
    koding = ser_ut_som_utf16(data)
    return som_gammel_kodet(data, koding) if koding else som_gammel_8bit(data)


def ser_ut_som_utf16(data):
    """Whether the decoder takes data for UTF-16 without a mark, by NULs
    at one parity of its first bytes, and in which byte order."""
    hode = data[:64]
    if len(hode) >= 2:
        for hoy, koding in ((0, "utf-16-be"), (1, "utf-16-le")):
            hoye = hode[hoy::2]
            if 8 * (len(hoye) - hoye.count(0)) <= len(hoye) and 0 not in hode[1 - hoy::2]:
                return koding
    return None


NAVN = ["Ola Nordmann", "Kåre Olsen", "Åse Ødegård", "Bjørn Sæther", "Per",
        "Kari", "Łukasz Wójcik", "Čáhppes Ánde", "中村 花子", "Иван", "Zoë",
        "O'Brien", "Anne-Lise Berg", "Ærlig Ås", "€uro Ole", "#1023",
        "#N/A", "Sum Olsen", "Nr", "Navn", "1023 Ola", "Min", "Snitt",
        "Ola  Nordmann", "Per\x01", "Ola\x7f", "Bø i Telemark", "ÆØÅ æøå",
        "Mañana", "Straße", "x" * 40, "Kari\x1a", "Tab\tNavn", "Ola\u00a0N"]
OVERSKRIFTER = [["Nr", "Navn", "Plass 1", "Plass 2", "Plass 3", "Plass 4"],
                ["Navn", "Plass 1", "Plass 2", "Plass 3", "Plass 4"],
                ["Navn", "P1", "P2", "P3", "P4"],
                ["Name", "1", "2", "3", "4"],
                ["Medlem", "Plassering 1", "Plassering 2", "Plassering 3",
                 "Plassering 4"],
                ["Deltager", "A", "B", "C", "D"],
                ["Nr.", "Medlemsnavn", "Vår", "Sommer", "Høst", "Vinter"],
                ["Fornavn", "Etternavn", "1", "2", "3", "4"],
                ["NAVN", "plass 1", "plass 2", "plass 3"],
                ["Medlemsnr", "Navn", "1", "2", "3", "4", "Sum"]]
TITLER = ["Medlemsliste MFL 2026", "Resultater vår", "MFL", "Liste",
          "Plasseringer 2025-2026", "Årets fiske", "Liste 1;2;3"]
SUMMER = [["", "Sum", "55", "70", "45", "69"], ["Sum", "1", "2", "3", "4"],
          ["Snitt: 12"], ["Totalt", "", "", "", ""],
          ["I alt", "10", "10", "10", "10"], ["Median", "3", "4", "5", "6"],
          ["Min", "1", "1", "1", "1"], ["Maks", "9", "9", "9", "9"],
          ["Gjennomsnitt: 7,5"], ["", "", "Sum", "4", "4", "4", "4"],
          ["Antall", "3"], ["SUM:", "1", "2", "3", "4"], ["average", "1"],
          ["Summer", "2", "2", "2", "2"], ["max", "8", "8", "8", "8"]]
KOMMENTARER = ["# Ola sluttet", "#", "# x;1;2;3;4", "  # notat", "#\tfane",
               "#Kari;1;2;3;4", "# Per;5;6;7;8", "#1023;Ola;1;2;3;4",
               "## dobbel", "# æøå ÆØÅ"]
KOMMENTARER_MED_SITAT = ['# Ola sluttet;"flyttet', '# "sitert" notat',
                         '# a "b', '#\t"x', '  # ;"', '# Kari;"1;2;3;4',
                         '# ""', '#', '# et "avsluttet" og et "aapent']
VERDIER_RAR = ["0", "-1", "100", "999999999999", "", " ", "1.5", "3,5", "x",
               "DNF", '"7"', " 7 ", "+3", "007", "１", "−2", "2147483648",
               "-0", "1e3", "12ab", "٣", "\x00", "5\x00", "9 9", "#5",
               "-2147483649", "00000000000000000000000000000000000000001"]


def verdi(r):
    if r.random() < 0.9:
        return str(r.choice([r.randint(1, 10), r.randint(1, 60),
                             r.randint(1, 200)]))
    return r.choice(VERDIER_RAR)


def linjeslutt(r, stil):
    if stil == "blandet":
        return r.choice(["\n", "\r\n", "\r"])
    return stil


def sitert(r, navn, slutt):
    """A name as a field, quoted in one of the ways lists have it."""
    v = r.random()
    if v < 0.6:
        return navn
    if v < 0.7:
        return '"' + navn.replace('"', '""') + '"'
    if v < 0.75:
        return '"' + navn + ' ""Sjøbjørn"""'
    if v < 0.82:  # over several lines
        return '"' + navn + slutt + r.choice(["Nordmann", "", "# ikke kommentar",
                                             "  ", "a;b", slutt + "x"]) + '"'
    if v < 0.86:
        return '"' + navn + r.choice([", jr.", "; jr.", "\tjr."]) + '"'
    if v < 0.88:
        return '""'
    if v < 0.91:
        return '"' + navn  # open
    if v < 0.94:
        return navn + ' "Bob" N'
    if v < 0.96:
        return navn + '""'
    if v < 0.98:
        return ' "' + navn + '" '
    return '"' + navn + '"x'


def felt_linje(r, felt, skille):
    if skille == "blanke":
        return "".join(f + " " * r.choice([1, 1, 1, 2, 3]) for f in felt).rstrip(" ") \
            if felt else ""
    ut = []
    for f in felt:
        if r.random() < 0.05:
            f = r.choice([" ", "  ", "\t"]) + f + r.choice(["", " "])
        ut.append(f)
    s = skille if skille != "blandet" else r.choice([";", ",", "\t"])
    return s.join(ut)


def lag_poster(r, skille, slutt):
    """A list as its records, each the text of one or more lines: a
    title, a heading, members, sums, comments, empty lines, open quotes."""
    poster = []
    n = r.choice([0, 1, 1, 2, 3, 4, 5, 6, 8, 10, 15])
    if r.random() < 0.02:
        n = r.randint(50, 400)
    if r.random() < 0.2:
        t = r.choice(TITLER)
        poster.append(t + (";" * r.randint(0, 6) if skille == ";" else ""))
    if r.random() < 0.4:
        poster.append(felt_linje(r, r.choice(OVERSKRIFTER), skille))
    antall = r.choice([4, 4, 4, 4, 3, 5, 6])
    med_nr = r.random() < 0.3
    for i in range(n):
        v = r.random()
        if v < 0.06:
            poster.append(felt_linje(r, r.choice(SUMMER), skille))
        elif v < 0.10:
            poster.append(r.choice(KOMMENTARER))
        elif v < 0.13:
            poster.append(r.choice(["", "   ", "\t", ";;;;", ",,,", ";", " ; ;"]))
        elif v < 0.15:
            poster.append(r.choice(TITLER))
        elif v < 0.17:
            poster.append(r.choice(['Per;"1;2;3;4', '"Per;1;2;3;4', 'a";"',
                                    '"', '""', 'Ola;1;2;3;4"', '"a""b']))
        elif v < 0.19:
            poster.append(r.choice(["x", "\x01", "Ola", "1;2;3;4", "1 2 3 4",
                                    "Ola;1;2;3;4;5;6;7", "Ola\x00Nordmann;1;2;3;4",
                                    "Ola;1;2;3;\x1a4", "\x7f;1;2;3;4"]))
        else:
            navn = sitert(r, r.choice(NAVN), linjeslutt(r, slutt))
            felt = ([str(1000 + i)] if med_nr else []) + [navn] + \
                [verdi(r) for _ in range(antall if r.random() < 0.95
                                           else r.choice([2, 3, 5, 7]))]
            if r.random() < 0.03:
                felt = felt + [""] * r.randint(1, 3)
            poster.append(felt_linje(r, felt, skille))
    return poster


KODINGER = [("utf-8", 50), ("utf-8-bom", 10), ("cp1252", 14),
            ("utf-16-le-bom", 5), ("utf-16-le", 4), ("utf-16-be-bom", 4),
            ("utf-16-be", 3), ("mac", 3), ("latin1", 2), ("blandet", 5)]


def velg(r, vekter):
    return r.choices([k for k, _ in vekter], [v for _, v in vekter])[0]


def kod(r, tekst, koding, ugyldige=True):
    """The list's bytes, and the --tegnsett it needs, if any; ugyldige:
    now and then bytes that are not text in it."""
    if koding in ("utf-8", "utf-8-bom"):
        data = tekst.encode("utf-8")
        if ugyldige and r.random() < 0.05:
            i = r.randint(0, len(data))
            data = data[:i] + r.choice([b"\xff", b"\xc3", b"\xed\xa0\x80",
                                        b"\xf8", b"\xe5\xe6", b"\x80"]) + data[i:]
        return (b"\xef\xbb\xbf" if koding == "utf-8-bom" else b"") + data, None
    if koding == "blandet":  # lines in UTF-8 and Windows-1252 alike
        deler = LINJESLUTT.split(tekst)
        return b"".join(d.encode(r.choice(["utf-8", "cp1252"]), "replace")
                        for d in deler), None
    if koding == "cp1252":
        return tekst.encode("cp1252", "replace"), None
    if koding in ("mac", "latin1"):
        py = {"mac": "mac_roman", "latin1": "latin-1"}[koding]
        return tekst.encode(py, "replace"), koding
    py = "utf-16-le" if "le" in koding else "utf-16-be"
    if not koding.endswith("bom"):
        # Told by its NULs: no NUL of its own, letters below U+0100.
        tekst = "".join(c if 0 < ord(c) < 0x100 else "?" for c in tekst)
    data = tekst.encode(py, "surrogatepass")
    if ugyldige and koding.endswith("bom") and r.random() < 0.05:
        data += r.choice([b"\x00\xd8" if "le" in koding else b"\xd8\x00", b"\x41"])
    return ("\ufeff".encode(py) if koding.endswith("bom") else b"") + data, None


def tegnsett_valg(r, koding, trengs, feil_tillatt):
    """--tegnsett for lists in koding: the one they need, now and then one
    that names their own, or another under which no line starts with a
    NUL: UTF-16 read in the other byte order, 8-bit text as UTF-16LE (a
    NUL of its own follows a letter, so no pair is a line end and a NUL)."""
    if trengs:
        return [r.choice(["--tegnsett=" + trengs, "--tegnsett=" +
                          {"mac": "macroman", "latin1": "iso-8859-1"}[trengs]])]
    v = r.random()
    if v < 0.08:
        navn = {"utf-8": "utf-8", "utf-8-bom": "UTF-8", "cp1252": "windows-1252",
                "blandet": "utf8", "utf-16-le-bom": "utf-16",
                "utf-16-le": "utf-16le", "utf-16-be-bom": "utf-16be",
                "utf-16-be": "UTF-16BE"}[koding]
        return ["--tegnsett=" + navn]
    if v < 0.10 and feil_tillatt:
        if koding.startswith("utf-16"):
            return ["--tegnsett=" + r.choice(["utf-16le", "utf-16be"])]
        return ["--tegnsett=" + r.choice(["latin1", "mac", "utf-16", "utf-16le",
                                          "windows-1252", "utf-8"])]
    if v < 0.105:
        return [r.choice(["--tegnsett=ansi", "--tegnsett=", "--tegnsett"])]
    return []


def valg(r):
    ut = []
    v = r.random()
    if v < 0.10:
        ut.append(r.choice(["--felt=3-6", "--felt=2-5", "--felt=2,3,4,5",
                            "--felt=1-4", "--felt=5-8", "-f3-6", "--felt=0-3",
                            "--felt=3-", "--felt=2,4,6,8", "--felt=3-7"]))
    if r.random() < 0.15:
        ut.append(r.choice(["--sorter", "-s"]))
    if r.random() < 0.08:
        ut.append("--ut-tegnsett=" + r.choice(["utf-8", "windows-1252", "utf-16le",
                                               "UTF-16LE", "cp1252", "mac"]))
    if r.random() < 0.003:
        ut.append(r.choice(["--ukjent", "-x", "--version", "--help", "-h"]))
    r.shuffle(ut)
    return ut


def lag_fil(r, art, koding):
    """One list file in koding: its bytes, and the bytes 1.5.0 must be
    given to write what the mended reader writes for them."""
    skille = velg(r, [(";", 40), (",", 20), ("\t", 20), ("blanke", 15),
                      ("blandet", 5)])
    slutt = velg(r, [("\n", 50), ("\r\n", 30), ("\r", 10), ("blandet", 10)])
    # Every line free of both faults; the kinds that show them add lines.
    poster = [per_linje(p, ren_linje) for p in lag_poster(r, skille, slutt)]
    if art == "kommentar":
        # Where no record begun above can hold them.
        fri = next((i for i, p in enumerate(poster) if '"' in p), len(poster))
        for _ in range(r.randint(1, 3)):
            poster.insert(r.randint(0, fri), r.choice(KOMMENTARER_MED_SITAT))
        poster += r.choice([[], ["Kari;5;6;7;8", 'Per;1;1;1;1"', "Bjørn;9;9;9;9"]])
    if art == "nul" and not koding.startswith("8bit"):
        for _ in range(r.randint(1, 3)):
            poster.insert(r.randint(0, len(poster)), r.choice(["", " ", "\t", "  "]) +
                          "\0" + r.choice(["Kari;5;6;7;8", "", "\0", ";1;2;3;4",
                                           "Sum;1;2;3;4", "# x", "Nr;Navn;1;2;3;4",
                                           "Ola", '"Per;1;2;3;4', "\x01Kari;1;2;3;4"]))
    tekst = "".join(p + linjeslutt(r, slutt) for p in poster)
    if tekst and r.random() < 0.2:  # no line end at the end
        tekst = tekst.rstrip("\r\n") if r.random() < 0.5 else tekst[:-1]
    # Invalid text is rejected with its line, a comment's quotes shown.
    ugyldige = art == "generert"
    if koding.startswith("8bit"):  # UTF-16 read as 8-bit text
        data, _ = kod(r, tekst, koding[5:], ugyldige)
        return data, (data if art == "generert" else som_gammel_8bit(data))
    data, _ = kod(r, tekst, koding, ugyldige)
    if art == "generert":
        return data, data
    gammel = som_gammel_kodet(data, koding)
    if not koding.startswith("utf-16") and (ser_ut_som_utf16(data) or
                                            ser_ut_som_utf16(gammel)):
        # NULs that would make it UTF-16: a title above keeps it 8-bit.
        bom = 3 if data.startswith(b"\xef\xbb\xbf") else 0
        data = data[:bom] + b"Liste\n" + data[bom:]
        gammel = gammel[:bom] + b"Liste\n" + gammel[bom:]
    return data, gammel


def som_gammel_kodet(data, koding):
    """som_gammel_8bit for a list in koding, UTF-16 as its characters."""
    if not koding.startswith("utf-16"):
        return som_gammel_8bit(data)
    py = "utf-16-le" if "-le" in koding else "utf-16-be"
    bom = 2 if koding.endswith("bom") else 0
    par = (len(data) - bom) // 2 * 2
    tekst = data[bom:bom + par].decode(py, "surrogatepass")
    return data[:bom] + som_gammel_tekst(tekst).encode(py, "surrogatepass") + \
        data[bom + par:]


def liste_tilfelle(frø, art, i):
    """Generated case i of a kind: its arguments, the files to make, its
    standard input and locale, and the files and input 1.5.0 must be
    given instead to write what the mended reader writes. Every list of
    a run is in one encoding, as --tegnsett names one for all."""
    r = random.Random(f"{frø}/{art}/{i}")
    modus = velg(r, [("fil", 40), ("ror", 40), ("flere", 20)])
    lokale = velg(r, [("C.UTF-8", 85), ("nb_NO.ISO-8859-1", 10), ("C", 5)])
    koding = velg(r, KODINGER)
    args = valg(r)
    if art == "nul" and r.random() < 0.25:
        koding = "8bit-" + r.choice(["utf-16-le", "utf-16-le", "utf-16-be"])
        tv = ["--tegnsett=" + r.choice(["windows-1252", "latin1", "mac", "utf-8"])]
    else:
        trengs = koding if koding in ("mac", "latin1") else None
        # Text read in the wrong set is rejected, a comment's quotes shown.
        tv = tegnsett_valg(r, koding, trengs, art == "generert")
    args[r.randint(0, len(args)):0] = tv
    filer, gfiler = {}, {}
    inn = ginn = b""
    if modus == "ror":
        inn, ginn = lag_fil(r, art, koding)
    else:
        for k in range(1 if modus == "fil" else r.randint(2, 3)):
            navn = f"liste{k + 1}.csv"
            filer[navn], gfiler[navn] = lag_fil(r, art, koding)
            args.append(navn)
        if modus == "flere" and r.random() < 0.5:
            args.insert(r.randint(len(args) - len(filer), len(args)), "-")
            inn, ginn = lag_fil(r, art, koding)
        if r.random() < 0.05:  # the first word last: an option after the files
            args.append(args.pop(0))
        if r.random() < 0.02:
            args.append("finnes-ikke.csv")
    return dict(args=args, filer=filer, inn=inn, lokale=lokale,
                gammel=dict(filer=gfiler, inn=ginn), modus=modus)


TOKEN = ["1", "2", "3", "4", "5", "10", "11", "30", "31", "60", "0", "-1",
         "+5", "007", "100", "2147483647", "2147483648", "99999999999", "-0",
         "1.5", "12ab", "x", "ø", "1ø", "１", "−5", "1中", "٣", "\x00", "5\x00",
         "\x1a", "9" * 40, "a" * 40, "æ" * 33, "\x7f", "--", "+", "-", "1e3",
         "0x10", "#", ";", "\ufeff", "\x01", "3\x01", "Ω"]
SKILLE_STROM = [" ", " ", " ", "\n", "\r\n", "\t", "  ", "\r", "\n\n", "\v", "\f"]


def plassering_inndata(r):
    """A stream of tokens or rows for the dialogue, as bytes."""
    biter = []
    if r.random() < 0.5:  # a stream
        for _ in range(r.randint(0, 30)):
            biter.append(r.choice(TOKEN) if r.random() < 0.3 else
                         str(r.randint(1, 60)))
            biter.append(r.choice(SKILLE_STROM))
    else:  # rows
        skille = r.choice([";", "\t", ";", ",", " ; "])
        slutt = r.choice(["\n", "\r\n", "\r"])
        for _ in range(r.randint(1, 10)):
            n = r.choice([4, 4, 4, 3, 5, 2, 6, 1])
            felt = [r.choice(TOKEN) if r.random() < 0.2 else
                    (str(r.randint(1, 60)) if r.random() < 0.95 else "")
                    for _ in range(n)]
            if r.random() < 0.05:
                felt = ['"' + f + '"' for f in felt]
            biter.append(skille.join(felt) + (skille if r.random() < 0.05 else ""))
            biter.append(slutt)
    if r.random() < 0.2:
        biter.pop() if biter else None
    tekst = "".join(biter)
    koding = velg(r, [("utf-8", 60), ("utf-8-bom", 8), ("cp1252", 12),
                      ("utf-16-le-bom", 6), ("utf-16-le", 4), ("utf-16-be-bom", 4),
                      ("utf-16-be", 2), ("blandet", 4)])
    if koding in ("mac", "latin1"):
        koding = "cp1252"
    data, _ = kod(r, tekst, koding)
    if r.random() < 0.03:
        data += b"\x1a" + r.choice([b"", b"\r\n", b"1 2 3 4\n"])
    return data


# ------------------------------------------------------------- running --

class Oppsett:
    pass


OPP = Oppsett()
ARBEID = None


def start_arbeider(opp):
    global OPP, ARBEID
    OPP = opp
    ARBEID = tempfile.mkdtemp(prefix="differensial-", dir=opp.tmp)


def miljo(lokale, wine=False):
    m = {"PATH": "/usr/bin:/bin", "HOME": os.environ.get("HOME", "/tmp"),
         "LC_ALL": lokale}
    if OPP.lokaler:
        m["LOCPATH"] = OPP.lokaler
    if wine:
        m.update(WINEPREFIX=OPP.wineprefiks, WINEDEBUG="-all")
        m.pop("LOCPATH", None)
    return m


def kjor_en(kommando, args, filer, inn, lokale, wine=False, til_fil=False,
            tidsgrense=120):
    """Runs one program in a fresh folder; returns (stdout, stderr, status),
    the outputs as bytes, or as ('sha256', digest, size) where large."""
    mappe = tempfile.mkdtemp(dir=ARBEID)
    try:
        for navn, data in filer.items():
            with open(os.path.join(mappe, navn), "wb") as f:
                f.write(data)
        innfil = None
        if isinstance(inn, tuple):  # ("fil", path)
            innfil = open(inn[1], "rb")
        elif til_fil:
            with open(os.path.join(mappe, "inn"), "wb") as f:
                f.write(inn)
            innfil = open(os.path.join(mappe, "inn"), "rb")
        try:
            if innfil is not None or til_fil:
                with open(os.path.join(mappe, ".ut"), "wb") as ut, \
                        open(os.path.join(mappe, ".feil"), "wb") as feil:
                    try:
                        p = subprocess.run(kommando + args, stdin=innfil or subprocess.DEVNULL,
                                           stdout=ut, stderr=feil, cwd=mappe,
                                           env=miljo(lokale, wine), timeout=tidsgrense)
                        status = p.returncode
                    except subprocess.TimeoutExpired:
                        status = "tidsgrense"
                return (les_ut(os.path.join(mappe, ".ut")),
                        les_ut(os.path.join(mappe, ".feil")), status)
            try:
                p = subprocess.run(kommando + args, input=inn, capture_output=True,
                                   cwd=mappe, env=miljo(lokale, wine),
                                   timeout=tidsgrense)
                return p.stdout, p.stderr, p.returncode
            except subprocess.TimeoutExpired:
                return b"", b"", "tidsgrense"
        finally:
            if innfil is not None:
                innfil.close()
    finally:
        shutil.rmtree(mappe, ignore_errors=True)


def les_ut(sti):
    storrelse = os.path.getsize(sti)
    if storrelse <= 1 << 20:
        with open(sti, "rb") as f:
            return f.read()
    h = hashlib.sha256()
    with open(sti, "rb") as f:
        for bit in iter(lambda: f.read(1 << 20), b""):
            h.update(bit)
    return ("sha256", h.hexdigest(), storrelse)


def mappenavn(navn):
    return re.sub(r"[^A-Za-z0-9._-]", "_", navn)


def lagre(art, navn, tilfelle, gammel, ny):
    """Saves a difference: the input and both programs' outputs."""
    mappe = os.path.join(OPP.ut, art, mappenavn(navn))
    os.makedirs(mappe, exist_ok=True)
    with open(os.path.join(mappe, "kommando"), "w") as f:
        f.write(f"LC_ALL={tilfelle['lokale']} PROGRAM " +
                " ".join(repr(a) if not re.fullmatch(r"[\w./=,+-]+", a) else a
                         for a in tilfelle["args"]) +
                (" <inn\n" if tilfelle.get("inn") else "\n"))
    for fnavn, data in tilfelle.get("filer", {}).items():
        with open(os.path.join(mappe, fnavn), "wb") as f:
            f.write(data)
    inn = tilfelle.get("inn")
    if isinstance(inn, tuple):
        with open(os.path.join(mappe, "inn"), "w") as f:
            f.write(f"the input is {inn[2]}\n")
    elif inn:
        with open(os.path.join(mappe, "inn"), "wb") as f:
            f.write(inn)
    for hvem, (ut, feil, status) in (("gammel", gammel), ("ny", ny)):
        for del_, data in (("ut", ut), ("feil", feil)):
            with open(os.path.join(mappe, f"{hvem}.{del_}"), "wb") as f:
                f.write(data if isinstance(data, bytes) else repr(data).encode())
        with open(os.path.join(mappe, f"{hvem}.status"), "w") as f:
            f.write(f"{status}\n")
    return mappe


def lagre_mendt(mappe, mendt, gm):
    """Beside a difference the two faults do not explain: the input 1.5.0
    was given in their place, and what it wrote, in mendt/."""
    m = os.path.join(mappe, "mendt")
    os.makedirs(m, exist_ok=True)
    for fnavn, data in mendt.get("filer", {}).items():
        with open(os.path.join(m, fnavn), "wb") as f:
            f.write(data)
    if mendt.get("inn"):
        with open(os.path.join(m, "inn"), "wb") as f:
            f.write(mendt["inn"])
    for del_, data in (("ut", gm[0]), ("feil", gm[1]), ("status", f"{gm[2]}\n".encode())):
        with open(os.path.join(m, "gammel." + del_), "wb") as f:
            f.write(data if isinstance(data, bytes) else repr(data).encode())


def sammenlign(art, navn, tilfelle, program, wine=False, til_fil=False):
    """Runs both programs on one case: 'lik', 'kjent' (only by the two
    mended faults) or 'ulik' (saved)."""
    gammel_kommando, ny_kommando = OPP.programmer[program]
    lokale = tilfelle["lokale"]
    if lokale.startswith("nb_NO") and not OPP.lokaler:
        lokale = "C.UTF-8"
    args, filer, inn = tilfelle["args"], tilfelle.get("filer", {}), tilfelle.get("inn", b"")
    g = kjor_en(gammel_kommando, args, filer, inn, lokale, wine, til_fil)
    n = kjor_en(ny_kommando, args, filer, inn, lokale, wine, til_fil)
    if g == n:
        return "lik"
    if wine:  # Wine now and then fails to start a program: once more
        g = kjor_en(gammel_kommando, args, filer, inn, lokale, wine, til_fil)
        n = kjor_en(ny_kommando, args, filer, inn, lokale, wine, til_fil)
        if g == n:
            return "lik"
    if f"{art}/{mappenavn(navn)}" in OPP.ventet:
        lagre(art + "-ventet", navn, tilfelle, g, n)
        return "ventet"
    mendt = tilfelle.get("gammel")
    if OPP.kjente and mendt is not None:
        gm = kjor_en(gammel_kommando, args, mendt.get("filer", filer),
                     mendt.get("inn", inn), lokale, wine, til_fil)
        if gm == n:
            if OPP.lagre_kjente:
                lagre(art + "-kjent", navn, tilfelle, g, n)
            return "kjent"
        mappe = lagre(art, navn, tilfelle, g, n)
        lagre_mendt(mappe, mendt, gm)
        return "ulik"
    lagre(art, navn, tilfelle, g, n)
    return "ulik"


def jobb_generert(art, fra, til):
    telling = {}
    for i in range(fra, til):
        t = liste_tilfelle(OPP.frø, art, i)
        if art == "generert":
            t["gammel"] = None
        utfall = sammenlign("liste/" + art, f"{i}", t, "liste")
        nokkel = ("liste/" + art + "/" + t["modus"], utfall)
        telling[nokkel] = telling.get(nokkel, 0) + 1
    return telling


def jobb_plassering(fra, til):
    telling = {}
    for i in range(fra, til):
        r = random.Random(f"{OPP.frø}/plassering/{i}")
        data = plassering_inndata(r)
        for lokale in OPP.dialog_lokaler:
            t = dict(args=[], inn=data, lokale=lokale, gammel=None)
            utfall = sammenlign("plassering/generert", f"{i}-{lokale}", t, "plassering")
            nokkel = ("plassering/generert/" + lokale, utfall)
            telling[nokkel] = telling.get(nokkel, 0) + 1
    return telling


def jobb_wine(fra, til, filer):
    telling = {}
    for i in range(fra, til):
        if i < len(filer):
            with open(filer[i], "rb") as f:
                data = f.read()
            navn = os.path.relpath(filer[i], OPP.kilde)
        else:
            data = plassering_inndata(random.Random(f"{OPP.frø}/plassering/{i}"))
            navn = f"{i}"
        t = dict(args=[], inn=data, lokale="C.UTF-8", gammel=None)
        utfall = sammenlign("plassering/wine", navn, t, "wine", wine=True, til_fil=True)
        nokkel = ("plassering/wine", utfall)
        telling[nokkel] = telling.get(nokkel, 0) + 1
    return telling


def jobb_fil(art, navn, program, args, filer, inn, lokale, mendt=None, modus=""):
    t = dict(args=args, filer=filer, inn=inn, lokale=lokale, gammel=mendt)
    utfall = sammenlign(art, navn, t, program)
    return {(art + (("/" + modus) if modus else ""), utfall): 1}


# ------------------------------------------------------------ the runs --

def lag_en_gang(mappe, navn, skriv):
    """The file navn in mappe, written by skriv the first time only, so
    that a later run takes it as it is."""
    sti = os.path.join(mappe, navn)
    if not os.path.exists(sti):
        with open(sti + ".ny", "wb") as f:
            skriv(f)
        os.rename(sti + ".ny", sti)
    return sti


def stress_filer(mappe):
    """make stress's inputs for the list reader, as files; (name, path,
    arguments)."""
    lag = lambda navn, skriv: lag_en_gang(mappe, navn, skriv)
    ola = b"Ola;1;2;3;4\n"
    ut = []
    ut.append(("400000 lines each opening a quote",
               lag("sitater", lambda f: f.write(b'a";"\n' * 400000 + ola)), []))
    ut.append(("open quote, 5 MB of empty lines",
               lag("aapent", lambda f: f.write(b'1023;"Per\n' + b"\n" * 5000000 + ola)), []))
    ut.append(("10 MB line of invalid UTF-16",
               lag("utf16", lambda f: f.write(b"\xff\xfe" + b"\xd8" * 10000000 +
                                              b"\r\x00\n\x00" +
                                              "Ola;1;2;3;4\r\n".encode("utf-16-le"))), []))
    ut.append(("alternating \" and \"\" lines",
               lag("veksler", lambda f: f.write(b'"\n""\n' * 1000000 + ola)), []))
    medlemmer = lag("medlemmer", lambda f: f.write(b"Ola Nordmann;1;2;3;4\n" * 3000000))
    ut.append(("3 M members, --sorter", medlemmer, ["--sorter"]))
    ut.append(("3 M members", medlemmer, []))
    return ut


def dialog_stress_filer(mappe):
    lag = lambda navn, skriv: lag_en_gang(mappe, navn, skriv)
    r = random.Random(1)
    ut = [("300 MB token of digits",
           lag("sifre", lambda f: f.write(b"7" * 300000000 + b" 9\n1 2 3 4\n"))),
          ("300 MB token of letters",
           lag("bokstaver", lambda f: f.write(b"x" * 300000000 + b" 9\n1 2 3 4\n"))),
          ("50 MB of random bytes",
           lag("tilfeldig", lambda f: f.write(r.randbytes(50000000).replace(b"\x1a", b"")))),
          ("50 MB line of junk with NUL bytes",
           lag("sopp", lambda f: f.write(
               (b"12ab 4 -- 7 1.5 +3 \x009 0000000000000000000000000000000000000000001"
                * 800000)[:50000000] + b"\n"))),
          ("50 MB of mixed lines",
           lag("blandet", lambda f: f.write(
               (b"5 +6 -7 12ab 99999999999 8\n" * 2000000)[:50000000])))]
    return ut


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    a.add_argument("--gammel", required=True, help="the old build tree")
    a.add_argument("--ny", required=True, help="the new build tree")
    a.add_argument("--wine-gammel", default="")
    a.add_argument("--wine-ny", default="")
    a.add_argument("--wineprefiks", default="")
    a.add_argument("--lokaler", default="", help="LOCPATH of nb_NO.ISO-8859-1")
    a.add_argument("--kilde", required=True, help="the source tree: tests/, fuzz/")
    a.add_argument("--ut", required=True, help="where differences are saved")
    a.add_argument("--antall", type=int, default=100000)
    a.add_argument("--antall-feil", type=int, default=5000)
    a.add_argument("--antall-plassering", type=int, default=20000)
    a.add_argument("--antall-wine", type=int, default=200)
    a.add_argument("--frø", default="1")
    a.add_argument("-j", type=int, default=os.cpu_count() or 2)
    a.add_argument("--kjente", action="store_true")
    a.add_argument("--lagre-kjente", action="store_true")
    a.add_argument("--ventet", default="")
    a.add_argument("--uten-stress", action="store_true")
    a.add_argument("--stress-mappe", default="")
    a.add_argument("--tmp", default=None)
    o = a.parse_args()

    opp = Oppsett()
    opp.frø, opp.kilde, opp.ut, opp.kjente = o.frø, o.kilde, o.ut, o.kjente
    opp.lagre_kjente = o.lagre_kjente
    opp.tmp = o.tmp
    opp.lokaler = o.lokaler
    opp.wineprefiks = o.wineprefiks
    opp.ventet = set()
    if o.ventet:
        with open(o.ventet) as f:
            opp.ventet = {l.strip() for l in f if l.strip() and not l.startswith("#")}
    opp.programmer = {
        "liste": ([os.path.join(o.gammel, "snittliste")], [os.path.join(o.ny, "snittliste")]),
        "plassering": ([os.path.join(o.gammel, "snittplassering")],
                       [os.path.join(o.ny, "snittplassering")])}
    setarch = ["setarch", "-R"] if shutil.which("setarch") else []
    if o.wine_gammel:
        wine = setarch + [shutil.which("wine")]
        opp.programmer["wine"] = (wine + [os.path.join(o.wine_gammel, "snittplassering.exe")],
                                  wine + [os.path.join(o.wine_ny, "snittplassering.exe")])
    opp.dialog_lokaler = ["C.UTF-8"] + (["nb_NO.ISO-8859-1"] if o.lokaler else [])
    global OPP
    OPP = opp

    kilde_filer = sorted(
        os.path.join(d, f)
        for topp in ("tests", "fuzz")
        for d, _, fs in os.walk(os.path.join(o.kilde, topp)) for f in fs)

    jobber = []  # (function, arguments)
    liste_lokaler = ["C.UTF-8"] + (["nb_NO.ISO-8859-1"] if o.lokaler else [])
    for sti in kilde_filer:
        navn = os.path.relpath(sti, o.kilde)
        with open(sti, "rb") as f:
            data = f.read()
        mendt = som_gammel_fil(data)
        for lokale in liste_lokaler:
            jobber.append((jobb_fil, ("liste/filer", f"{navn}-fil-{lokale}", "liste",
                                      ["liste.csv"], {"liste.csv": data}, b"", lokale,
                                      dict(filer={"liste.csv": mendt}), "fil")))
            jobber.append((jobb_fil, ("liste/filer", f"{navn}-ror-{lokale}", "liste",
                                      [], {}, data, lokale, dict(inn=mendt), "ror")))
            jobber.append((jobb_fil, ("plassering/filer", f"{navn}-{lokale}", "plassering",
                                      [], {}, data, lokale, None)))
    for k in range(0, len(kilde_filer), 3):
        gruppe = kilde_filer[k:k + 3]
        filer, mendte, args = {}, {}, []
        for j, sti in enumerate(gruppe):
            with open(sti, "rb") as f:
                data = f.read()
            filer[f"fil{j}"] = data
            mendte[f"fil{j}"] = som_gammel_fil(data)
            args.append(f"fil{j}")
        args.insert(1, "-")
        with open(gruppe[-1], "rb") as f:
            inn = f.read()
        jobber.append((jobb_fil, ("liste/filer", f"gruppe-{k}", "liste", args, filer,
                                  inn, "C.UTF-8", dict(filer=mendte, inn=som_gammel_fil(inn)),
                                  "flere")))
    if not o.uten_stress:
        mappe = o.stress_mappe
        os.makedirs(mappe, exist_ok=True)
        for navn, sti, args in stress_filer(mappe):
            jobber.append((jobb_fil, ("liste/stress", navn, "liste", args, {},
                                      ("fil", sti, navn), "C.UTF-8", None)))
        for navn, sti in dialog_stress_filer(mappe):
            jobber.append((jobb_fil, ("plassering/stress", navn, "plassering", [], {},
                                      ("fil", sti, navn), "C.UTF-8", None)))
    bit = 500
    for art, antall in (("generert", o.antall), ("nul", o.antall_feil),
                        ("kommentar", o.antall_feil)):
        for fra in range(0, antall, bit):
            jobber.append((jobb_generert, (art, fra, min(antall, fra + bit))))
    for fra in range(0, o.antall_plassering, bit):
        jobber.append((jobb_plassering, (fra, min(o.antall_plassering, fra + bit))))
    if o.wine_gammel:
        korpus = [s for s in kilde_filer
                  if os.sep + "korpus" + os.sep in s or os.sep + "data" + os.sep in s]
        totalt = len(korpus) + o.antall_wine
        for fra in range(0, totalt, 10):
            jobber.append((jobb_wine, (fra, min(totalt, fra + 10), korpus)))

    # The long ones first, so that they do not end the run alone.
    jobber.sort(key=lambda j: 0 if (j[0] is jobb_fil and isinstance(j[1][5], tuple)) else 1)
    telling = {}
    start = time.time()
    with cf.ProcessPoolExecutor(max_workers=o.j, initializer=start_arbeider,
                                initargs=(opp,)) as ex:
        framtid = [ex.submit(f, *args) for f, args in jobber]
        for ferdig in cf.as_completed(framtid):
            for k, v in ferdig.result().items():
                telling[k] = telling.get(k, 0) + v
    tid = time.time() - start

    arter = sorted({k for k, _ in telling})
    totalt = {"lik": 0, "kjent": 0, "ventet": 0, "ulik": 0}
    print(f"{'inputs':<44} {'count':>8} {'same':>8} {'faults':>7} {'listed':>7} {'differ':>7}")
    for art in arter:
        t = {u: telling.get((art, u), 0) for u in totalt}
        for u in totalt:
            totalt[u] += t[u]
        print(f"{art:<44} {sum(t.values()):>8} {t['lik']:>8} {t['kjent']:>7} "
              f"{t['ventet']:>7} {t['ulik']:>7}")
    n = sum(totalt.values())
    if totalt["ulik"]:
        print(f"differensial: {n} inputs, {totalt['ulik']} with a difference "
              f"(saved in {o.ut}), {totalt['kjent']} only by the two mended faults, "
              f"{totalt['ventet']} listed as expected; {tid:.0f} s")
        return 1
    forbi = "no difference" if not totalt["kjent"] else "no difference beyond the two faults"
    print(f"differensial: {n} inputs, {forbi} ({totalt['kjent']} by the two mended faults, "
          f"{totalt['ventet']} listed as expected); {tid:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
