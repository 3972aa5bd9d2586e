# The same dialogue as the program prints for well-formed input of four
# placements a line, in UTF-8: the yardstick for batch speed.
BEGIN {
  skille = "--------------------------------------------------------"
  printf "\n -=*MERKANES REVIVARARAZIV*=-\n\n"
  printf "Dette programmet er laget for beregning av \n"
  printf "lagsammensetningen på festivaler for MFL. \n"
  printf "Det regner ut gjennomsnittplaseringen siste 4 plasseringer \n"
  printf "Laget av dugnadsgjengen for MFL. \n\n"
  printf "%s\n\n", skille
}
{
  snitt = int(($1 + $2 + $3 + $4) / 4)
  if (snitt <= 10) vurdering = " Flott innsats "
  else if (snitt <= 30) vurdering = " På det jevne "
  else vurdering = " Her må det forbedres "
  printf "Skriv første resultat her: Skriv andre resultat her: Skriv tredje resultat her: Skriv fjerde resultat her: \nSnittplasseringen 4 siste resultater er: %d%s\n%s\n\nSkriv inn plasseringer på neste deltager du vil beregne: \n\n", snitt, vurdering, skille
}
END { printf "Skriv første resultat her: \n" }
