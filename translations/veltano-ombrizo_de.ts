<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardName</name>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s name is this, a space and its suit&apos;s words: &quot;ace&quot; &quot;of coins&quot;.</extracomment>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>of coins</source>
        <extracomment>The end of a card&apos;s name, after its rank&apos;s word and a space: &quot;four&quot; &quot;of coins&quot;.</extracomment>
        <translation>der Münzen</translation>
    </message>
    <message>
        <source>of swords</source>
        <translation>der Schwerter</translation>
    </message>
    <message>
        <source>of cups</source>
        <translation>der Kelche</translation>
    </message>
    <message>
        <source>of batons</source>
        <translation>der Stäbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number (0 to 4294967295)</source>
        <translation>&apos;%1&apos; ist keine Spielnummer (0 bis 4294967295)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.
</source>
        <translation>Siehe &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; ignored</source>
        <translation>unerwartetes Argument &apos;%1&apos; übergangen</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; ignored</source>
        <translation>unbekannte Option &apos;%1&apos; übergangen</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value; ignored</source>
        <translation>Option &apos;%1&apos; braucht einen Wert; übergangen</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
A patience card game with a 40-card Italian-suited deck.

  --help       print this help and exit
  --version    print the version and exit
  --deal N     make the first &quot;New game&quot; deal number N
  --solve N    print deal N&apos;s table and whether it can be won, with a winning
               line of moves, and exit
  --hint-play N
               play deal N from its dealt table by the hint alone, print each
               step and whether it won, and exit
  --json       with --solve or --hint-play, print that as one JSON object

A deal number is a whole number from 0 to 4294967295; the same number always
deals the same table.

The options of Qt, such as -style or -platform, are accepted and change nothing;
other arguments are reported and ignored.
</source>
        <translation>Aufruf: %1 [OPTION]
Eine Patience mit einem italienischen Blatt aus 40 Karten.

  --help       diese Hilfe ausgeben und beenden
  --version    die Version ausgeben und beenden
  --deal N     das erste &quot;Neues Spiel&quot; teilt Spiel Nummer N aus
  --solve N    die Karten von Spiel N ausgeben und ob es zu gewinnen ist, mit
               einer gewinnenden Zugfolge, und beenden
  --hint-play N
               Spiel N von der ausgeteilten Auslage allein nach dem Tipp spielen,
               jeden Schritt ausgeben und ob es gewonnen wurde, und beenden
  --json       mit --solve oder --hint-play: das als ein einziges JSON-Objekt
               ausgeben

Eine Spielnummer ist eine ganze Zahl von 0 bis 4294967295; dieselbe Nummer
teilt immer dieselben Karten aus.

Die Optionen von Qt, etwa -style oder -platform, werden angenommen und
ändern nichts; andere Argumente werden gemeldet und übergangen.
</translation>
    </message>
    <message>
        <source>options &apos;--solve&apos; and &apos;--hint-play&apos; exclude each other</source>
        <translation>die Optionen &apos;--solve&apos; und &apos;--hint-play&apos; schließen einander aus</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; needs --solve or --hint-play</source>
        <translation>Option &apos;--json&apos; braucht --solve oder --hint-play</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>HintDisplay</name>
    <message>
        <source>No moves left</source>
        <translation>Kein Zug mehr möglich</translation>
    </message>
    <message>
        <source>Hint: turn the card on %1</source>
        <translation>Tipp: die Karte auf %1 umdrehen</translation>
    </message>
    <message>
        <source>the %1 on %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hint: %1 to %2</source>
        <translation>Tipp: %1 auf %2</translation>
    </message>
    <message>
        <source>Hint: %1 onto the %2 on %3</source>
        <translation>Tipp: %1 auf %2 (%3)</translation>
    </message>
</context>
<context>
    <name>HintPlayReport</name>
    <message>
        <source>Deal %1 played by the hint:
</source>
        <translation>Spiel %1, vom Tipp gespielt:
</translation>
    </message>
    <message>
        <source>turn the card of pile %1</source>
        <translation>die Karte von Stapel %1 umdrehen</translation>
    </message>
    <message>
        <source>Won in %1 steps.
</source>
        <translation>Gewonnen in %1 Schritten.
</translation>
    </message>
    <message>
        <source>Lost after %1 steps: no moves left.
</source>
        <translation>Verloren nach %1 Schritten: kein Zug mehr möglich.
</translation>
    </message>
</context>
<context>
    <name>IoErrorText</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>a link or a folder lies where its file should be.</source>
        <translation>wo seine Datei liegen sollte, liegt ein Link oder ein Ordner.</translation>
    </message>
    <message>
        <source>its file could not be read (%1).</source>
        <translation>seine Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>its file is damaged.</source>
        <translation>seine Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>it was kept by a later version of the game.</source>
        <translation>es wurde von einer neueren Version des Spiels aufbewahrt.</translation>
    </message>
    <message>
        <source>its moves cannot be played on its deal.</source>
        <translation>seine Züge lassen sich auf seinem Spiel nicht spielen.</translation>
    </message>
    <message>
        <source>It stays in %1.</source>
        <translation>Sie bleibt in %1.</translation>
    </message>
    <message>
        <source>It was moved to %1.</source>
        <translation>Sie wurde nach %1 verschoben.</translation>
    </message>
    <message>
        <source>The game kept at the last close cannot be laid out again: %1
%2</source>
        <translation>Das beim letzten Schließen aufbewahrte Spiel lässt sich nicht wieder auslegen: %1
%2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirm</source>
        <comment>caption of a question</comment>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>%1 to its foundation</source>
        <translation>%1 auf seinen Ablagestapel</translation>
    </message>
    <message>
        <source>%1 onto the %2 (pile %3)</source>
        <translation>%1 auf %2 (Stapel %3)</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source> Placed: %1</source>
        <comment>cards on the foundations</comment>
        <translation> Abgelegt: %1</translation>
    </message>
    <message>
        <source> Remains: %1</source>
        <comment>face-down cards left</comment>
        <translation> Verdeckt: %1</translation>
    </message>
    <message>
        <source> Time: %1.%2.%3</source>
        <comment>hours, minutes, seconds</comment>
        <translation> Zeit: %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>SolveReport</name>
    <message>
        <source>Deal %1
Piles from bottom to top, row by row from the top, left to right; face-down cards in brackets:
</source>
        <translation>Spiel %1
Stapel von unten nach oben, Reihe für Reihe von oben, von links nach rechts; verdeckte Karten in Klammern:
</translation>
    </message>
    <message>
        <source>Winnable in %1 moves, turning every card uncovered:
</source>
        <translation>In %1 Zügen zu gewinnen, jede frei gewordene Karte umgedreht:
</translation>
    </message>
    <message>
        <source>Not winnable.
</source>
        <translation>Nicht zu gewinnen.
</translation>
    </message>
    <message>
        <source>Undecided: the search gave up after %1 positions.
</source>
        <translation>Unentschieden: Die Suche gab nach %1 Stellungen auf.
</translation>
    </message>
</context>
<context>
    <name>StatsMenu</name>
    <message>
        <source>Reset statistics?</source>
        <translation>Statistik zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>TablePlaces</name>
    <message>
        <source>Foundation %1</source>
        <translation>Ablagestapel %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>vo::DealNumberDialog</name>
    <message>
        <source>Deal number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295):</source>
        <translation>Spielnummer (0 bis 4294967295):</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>Type a deal number: %1</source>
        <translation>Geben Sie eine Spielnummer ein: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number: type %2</source>
        <translation>&apos;%1&apos; ist keine Spielnummer: Geben Sie %2 ein</translation>
    </message>
</context>
<context>
    <name>vo::HelpWindow</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

Looked in:
%2</source>
        <translation>Die Hilfedatei &quot;%1&quot; wurde nicht gefunden.

Gesucht in:
%2</translation>
    </message>
</context>
<context>
    <name>vo::HintDisplay</name>
    <message>
        <source>The deal looks lost</source>
        <translation>Das Spiel scheint verloren</translation>
    </message>
    <message>
        <source>Wins in %1 of 10 ways the unseen cards may lie</source>
        <translation>Gewinnt in %1 von 10 Lagen der ungesehenen Karten</translation>
    </message>
</context>
<context>
    <name>vo::KeyboardPlay</name>
    <message>
        <source>Nothing to pick up here</source>
        <translation>Hier gibt es nichts aufzunehmen</translation>
    </message>
    <message>
        <source>Holding the %1</source>
        <translation>In der Hand: %1</translation>
    </message>
    <message>
        <source>Put back: the %1</source>
        <translation>Zurückgelegt: %1</translation>
    </message>
</context>
<context>
    <name>vo::PlayNarration</name>
    <message>
        <source>The game is won!</source>
        <translation>Das Spiel ist gewonnen!</translation>
    </message>
    <message>
        <source>%1 to foundation %2</source>
        <translation>%1 auf Ablagestapel %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Not allowed; the %1 goes back</source>
        <translation>Nicht erlaubt; %1 geht zurück</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Umgedreht: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n abgelegt</numerusform>
            <numerusform>%n abgelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n verdeckt</numerusform>
            <numerusform>%n verdeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>Undone: the card on %1 is face down again</source>
        <translation>Rückgängig: die Karte auf %1 ist wieder verdeckt</translation>
    </message>
    <message>
        <source>Undone: the %1 goes back to %2</source>
        <translation>Rückgängig: %1 geht zurück auf %2</translation>
    </message>
</context>
<context>
    <name>vo::TForm1</name>
    <message>
        <source>Cards on the foundations</source>
        <translation>Karten auf den Ablagestapeln</translation>
    </message>
    <message>
        <source>Face-down cards left</source>
        <translation>Noch verdeckte Karten</translation>
    </message>
    <message>
        <source>Time spent on the game</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Replay deal</source>
        <translation>Spiel wiederholen</translation>
    </message>
    <message>
        <source>Deal number...</source>
        <translation>Spielnummer...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Nur gewinnbare Spiele</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ends the game and closes its window</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>menu</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The aces are laid on the foundations; the game ends</source>
        <translation>Die Asse liegen auf den Ablagestapeln; das Spiel endet</translation>
    </message>
    <message numerus="yes">
        <source>Deal %1 dealt: %n face down</source>
        <translation>
            <numerusform>Spiel %1 ausgeteilt: %n verdeckt</numerusform>
            <numerusform>Spiel %1 ausgeteilt: %n verdeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show a winning line</source>
        <translation>Gewinnweg zeigen</translation>
    </message>
    <message>
        <source>Double-click to foundation</source>
        <translation>Doppelklick auf Ablagestapel</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Dieses Spiel ist nicht zu gewinnen.</translation>
    </message>
    <message>
        <source>No winning line was found for this deal.</source>
        <translation>Für dieses Spiel wurde kein Gewinnweg gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>&quot;%1&quot; konnte nicht für den nächsten Start gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Keep the game when closing</source>
        <translation>Spiel beim Schließen aufbewahren</translation>
    </message>
</context>
<context>
    <name>vo::TFormAbout</name>
    <message>
        <source>This program is freeware.
It comes without any guarantee of suitability or fitness for a particular use, may contain errors and is used at your own risk: its maker takes no responsibility for damage caused through its use.
You may redistribute it freely.</source>
        <translation>Dieses Programm ist Freeware.
Es kommt ohne Gewähr für die Eignung zu einem bestimmten Zweck, kann Fehler enthalten und wird auf eigene Gefahr benutzt: Sein Autor haftet nicht für Schäden durch seine Benutzung.
Sie dürfen es frei weitergeben.</translation>
    </message>
    <message>
        <source>Version %1 - 2007</source>
        <translation>Version %1 - 2007</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kelbo logo: Home Page</source>
        <translation>Kelbo-Logo: Homepage</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Öffnet die Homepage des Autors</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Schreibt dem Autor eine E-Mail</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link under the version</source>
        <translation>Öffnet die Homepage des Autors; der Link unter der Version</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link beside E-mail</source>
        <translation>Öffnet die Homepage des Autors; der Link neben E-Mail</translation>
    </message>
</context>
<context>
    <name>vo::TFormStatistiche</name>
    <message>
        <source>Statistics</source>
        <comment>dialog</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Games lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Placed:</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Abgelegte Karten:</translation>
    </message>
    <message>
        <source>Placed</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Abgelegte Karten</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Games won: %1, games lost: %2</source>
        <translation>Gewonnene Spiele: %1, verlorene Spiele: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n abgelegt</numerusform>
            <numerusform>%n abgelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>Cards placed</source>
        <translation>Abgelegte Karten</translation>
    </message>
    <message>
        <source>Games that ended so</source>
        <translation>So beendete Spiele</translation>
    </message>
</context>
<context>
    <name>vo::TableAccessibility</name>
    <message>
        <source>%1: empty</source>
        <comment>a place</comment>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: face-down card</source>
        <comment>a place</comment>
        <translation>%1: verdeckte Karte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a place, its top card</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no card beneath</source>
        <translation>keine Karte darunter</translation>
    </message>
    <message>
        <source>1 card beneath</source>
        <translation>1 Karte darunter</translation>
    </message>
    <message>
        <source>%1 cards beneath</source>
        <translation>%1 Karten darunter</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message numerus="yes">
        <source>%1, face up</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, aufgedeckt</numerusform>
            <numerusform>%1, aufgedeckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, face down</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, verdeckt</numerusform>
            <numerusform>%1, verdeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 face down, %3 face up</source>
        <comment>the cards beneath</comment>
        <translation>%1: %2 verdeckt, %3 aufgedeckt</translation>
    </message>
    <message>
        <source>%1; holding the %2</source>
        <comment>a place, the card held over it</comment>
        <translation>%1; in der Hand: %2</translation>
    </message>
    <message>
        <source>No game: F2 deals</source>
        <translation>Kein Spiel: F2 teilt aus</translation>
    </message>
</context>
</TS>
