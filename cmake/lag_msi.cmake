# The MSI, the same byte for byte from the same source. Run in the folder
# that holds the files the .wxs names:
#   cmake -D WIXL=... -D FAKETIME=... -D MSIBUILD=... -D WXS=... -D MSI=...
#         -D VERSJON=... -D PRODUKTKODE=... -D KILDEDATO=... -P lag_msi.cmake
# The cabinet stores each file's time, and wixl the time it runs in the
# summary, both in local time: the files are dated KILDEDATO, and wixl runs
# in UTC with the clock stopped there. wixl's package code is random: it is
# made again from the contents, so that it changes whenever they do.
file(GLOB filer LIST_DIRECTORIES false *)
execute_process(COMMAND touch -h -d @${KILDEDATO} ${filer}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${KILDEDATO} "+%Y-%m-%d %H:%M:%S"
                OUTPUT_VARIABLE klokke OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(ENV{TZ} UTC)
execute_process(COMMAND ${FAKETIME} -f "${klokke}"
                        ${WIXL} -a x64 -D Versjon=${VERSJON}
                        -D ProduktKode=${PRODUKTKODE} -o ${MSI} ${WXS}
                COMMAND_ERROR_IS_FATAL ANY)

# The summary as wixl writes it, but for the package code.
function(pakkekode kode)
  execute_process(COMMAND ${FAKETIME} -f "${klokke}"
                          ${MSIBUILD} ${MSI} -s "Snittplassering ${VERSJON}"
                          MFL "x64;1033" "{${kode}}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
pakkekode(00000000-0000-0000-0000-000000000000)
file(SHA256 ${MSI} innhold)
string(UUID kode NAMESPACE 6F1C2E0B-4E55-4C3A-9D0E-5B7A1E2C3D41
       NAME ${innhold} TYPE SHA1 UPPER)
pakkekode(${kode})
