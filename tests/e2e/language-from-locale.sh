#!/usr/bin/env bash
# The program speaks the language the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES,
# LANG, as Qt reads them), English where it has no translation; its data, the JSON of a
# solved deal, reads the same in every language. None of this needs a display.
#
#   language-from-locale.sh PROGRAM
set -euo pipefail

program=$1
fail() {
    echo "language-from-locale: $*" >&2
    exit 1
}

# Runs the program with only the locale variables given, e.g. `speak LANG=C -- --help`.
speak() {
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${settings[@]}" "$program" "$@" 2>&1 || true
}

expect() {
    local want=$1
    shift
    local said
    said=$(speak "$@")
    [[ "$said" == *"$want"* ]] || fail "$* said, without \"$want\": $said"
}

expect "Usage: " LANG=C -- --help
expect "Uso: " LANGUAGE=it LANG=it_IT.UTF-8 -- --help
expect "Aufruf: " LC_ALL=de_DE.UTF-8 LANG=C -- --help
expect "Usage : " LC_MESSAGES=fr_FR.UTF-8 LANG=C -- --help
expect "Uso: " LANG=es_ES.UTF-8 -- --help
expect "OPCIÓN" LANG=es_ES.UTF-8 -- --help
expect "Usage: " LANG=nl_NL.UTF-8 -- --help
# The first language of LANGUAGE that has a translation wins.
expect "Aufruf: " LANGUAGE=nl:de LANG=nl_NL.UTF-8 -- --help

expect "opzione sconosciuta '--bogus' ignorata" LANG=it_IT.UTF-8 -- --bogus --help
expect "unknown option '--bogus' ignored" LANG=C -- --bogus --help
expect "l'opzione '--json' richiede --solve" LANG=it_IT.UTF-8 -- --json
expect "option '--json' needs --solve" LANG=C -- --json
expect "di denari" LANG=it_IT.UTF-8 -- --solve 3
expect "Partita 3" LANG=it_IT.UTF-8 -- --solve 3
expect "of coins" LANG=C -- --solve 3

[ "$(speak LANG=it_IT.UTF-8 -- --solve 3 --json)" = "$(speak LANG=C -- --solve 3 --json)" ] ||
    fail "the JSON of a solved deal changes with the language"
echo "language-from-locale: passed"
