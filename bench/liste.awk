# The same table as snittliste prints for a list of a heading, then a name
# without ';' or '"' and four placements a line: the yardstick for its
# speed. Run as mawk -F';' -f liste.awk.
BEGIN { print "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;Vurdering" }
NR > 1 {
  snitt = int(($2 + $3 + $4 + $5) / 4)
  if (snitt <= 10) vurdering = "Flott innsats"
  else if (snitt <= 30) vurdering = "På det jevne"
  else vurdering = "Her må det forbedres"
  print $1 ";" $2 ";" $3 ";" $4 ";" $5 ";" snitt ";" vurdering
}
