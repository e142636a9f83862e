<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CardName</name>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s name is this, a space and its suit&apos;s words: &quot;ace&quot; &quot;of coins&quot;.</extracomment>
        <translation>asso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>of coins</source>
        <extracomment>The end of a card&apos;s name, after its rank&apos;s word and a space: &quot;four&quot; &quot;of coins&quot;.</extracomment>
        <translation>di denari</translation>
    </message>
    <message>
        <source>of swords</source>
        <translation>di spade</translation>
    </message>
    <message>
        <source>of cups</source>
        <translation>di coppe</translation>
    </message>
    <message>
        <source>of batons</source>
        <translation>di bastoni</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number (0 to 4294967295)</source>
        <translation>&apos;%1&apos; non è un numero di partita (da 0 a 4294967295)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.
</source>
        <translation>Prova &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; ignored</source>
        <translation>argomento inatteso &apos;%1&apos; ignorato</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; ignored</source>
        <translation>opzione sconosciuta &apos;%1&apos; ignorata</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value; ignored</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore; ignorata</translation>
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
        <translation>Uso: %1 [OPZIONE]
Un solitario con il mazzo italiano da 40 carte.

  --help       mostra questo aiuto ed esce
  --version    mostra la versione ed esce
  --deal N     fa distribuire alla prima &quot;Nuova partita&quot; la partita numero N
  --solve N    mostra le carte della partita N e se si può vincere, con una
               sequenza di mosse vincente, ed esce
  --hint-play N
               gioca la partita N dalle carte distribuite seguendo solo il
               suggerimento, mostra ogni passo e se ha vinto, ed esce
  --json       con --solve o --hint-play, mostra tutto come un unico oggetto JSON

Il numero di una partita è un intero da 0 a 4294967295; lo stesso numero
distribuisce sempre le stesse carte.

Le opzioni di Qt, come -style o -platform, sono accettate e non cambiano nulla;
gli altri argomenti vengono segnalati e ignorati.
</translation>
    </message>
    <message>
        <source>options &apos;--solve&apos; and &apos;--hint-play&apos; exclude each other</source>
        <translation>le opzioni &apos;--solve&apos; e &apos;--hint-play&apos; si escludono a vicenda</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; needs --solve or --hint-play</source>
        <translation>l&apos;opzione &apos;--json&apos; richiede --solve o --hint-play</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
</context>
<context>
    <name>HintDisplay</name>
    <message>
        <source>No moves left</source>
        <translation>Nessuna mossa possibile</translation>
    </message>
    <message>
        <source>Hint: turn the card on %1</source>
        <translation>Suggerimento: gira la carta in %1</translation>
    </message>
    <message>
        <source>the %1 on %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hint: %1 to %2</source>
        <translation>Suggerimento: %1 su %2</translation>
    </message>
    <message>
        <source>Hint: %1 onto the %2 on %3</source>
        <translation>Suggerimento: %1 su %2 (%3)</translation>
    </message>
</context>
<context>
    <name>HintPlayReport</name>
    <message>
        <source>Deal %1 played by the hint:
</source>
        <translation>Partita %1 giocata dal suggerimento:
</translation>
    </message>
    <message>
        <source>turn the card of pile %1</source>
        <translation>gira la carta della pila %1</translation>
    </message>
    <message>
        <source>Won in %1 steps.
</source>
        <translation>Vinta in %1 passi.
</translation>
    </message>
    <message>
        <source>Lost after %1 steps: no moves left.
</source>
        <translation>Persa dopo %1 passi: nessuna mossa possibile.
</translation>
    </message>
</context>
<context>
    <name>IoErrorText</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>a link or a folder lies where its file should be.</source>
        <translation>al posto del suo file c&apos;è un collegamento o una cartella.</translation>
    </message>
    <message>
        <source>its file could not be read (%1).</source>
        <translation>non è stato possibile leggere il suo file (%1).</translation>
    </message>
    <message>
        <source>its file is damaged.</source>
        <translation>il suo file è danneggiato.</translation>
    </message>
    <message>
        <source>it was kept by a later version of the game.</source>
        <translation>è stata conservata da una versione più recente del gioco.</translation>
    </message>
    <message>
        <source>its moves cannot be played on its deal.</source>
        <translation>le sue mosse non si possono giocare sulla sua partita.</translation>
    </message>
    <message>
        <source>It stays in %1.</source>
        <translation>Resta in %1.</translation>
    </message>
    <message>
        <source>It was moved to %1.</source>
        <translation>È stato spostato in %1.</translation>
    </message>
    <message>
        <source>The game kept at the last close cannot be laid out again: %1
%2</source>
        <translation>La partita conservata all&apos;ultima chiusura non si può ridisporre: %1
%2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirm</source>
        <comment>caption of a question</comment>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>%1 to its foundation</source>
        <translation>%1 sulla sua base</translation>
    </message>
    <message>
        <source>%1 onto the %2 (pile %3)</source>
        <translation>%1 sul %2 (pila %3)</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source> Placed: %1</source>
        <comment>cards on the foundations</comment>
        <translation> Posate: %1</translation>
    </message>
    <message>
        <source> Remains: %1</source>
        <comment>face-down cards left</comment>
        <translation> Coperte: %1</translation>
    </message>
    <message>
        <source> Time: %1.%2.%3</source>
        <comment>hours, minutes, seconds</comment>
        <translation> Ore: %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>SolveReport</name>
    <message>
        <source>Deal %1
Piles from bottom to top, row by row from the top, left to right; face-down cards in brackets:
</source>
        <translation>Partita %1
Pile dal basso in alto, riga per riga dall&apos;alto, da sinistra a destra; carte coperte tra parentesi:
</translation>
    </message>
    <message>
        <source>Winnable in %1 moves, turning every card uncovered:
</source>
        <translation>Vincibile in %1 mosse, girando ogni carta appena scoperta:
</translation>
    </message>
    <message>
        <source>Not winnable.
</source>
        <translation>Non vincibile.
</translation>
    </message>
    <message>
        <source>Undecided: the search gave up after %1 positions.
</source>
        <translation>Non deciso: la ricerca si è fermata dopo %1 posizioni.
</translation>
    </message>
</context>
<context>
    <name>StatsMenu</name>
    <message>
        <source>Reset statistics?</source>
        <translation>Azzerare le statistiche?</translation>
    </message>
</context>
<context>
    <name>TablePlaces</name>
    <message>
        <source>Foundation %1</source>
        <translation>Base %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
</context>
<context>
    <name>vo::DealNumberDialog</name>
    <message>
        <source>Deal number</source>
        <translation>Numero partita</translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295):</source>
        <translation>Numero partita (da 0 a 4294967295):</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un numero intero da 0 a 4294967295</translation>
    </message>
    <message>
        <source>Type a deal number: %1</source>
        <translation>Scrivi un numero di partita: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number: type %2</source>
        <translation>&apos;%1&apos; non è un numero di partita: scrivi %2</translation>
    </message>
</context>
<context>
    <name>vo::HelpWindow</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

Looked in:
%2</source>
        <translation>Impossibile trovare il file della guida &quot;%1&quot;.

Cercato in:
%2</translation>
    </message>
</context>
<context>
    <name>vo::HintDisplay</name>
    <message>
        <source>The deal looks lost</source>
        <translation>La partita sembra persa</translation>
    </message>
    <message>
        <source>Wins in %1 of 10 ways the unseen cards may lie</source>
        <translation>Vince in %1 su 10 disposizioni delle carte non viste</translation>
    </message>
</context>
<context>
    <name>vo::KeyboardPlay</name>
    <message>
        <source>Nothing to pick up here</source>
        <translation>Niente da prendere qui</translation>
    </message>
    <message>
        <source>Holding the %1</source>
        <translation>In mano: %1</translation>
    </message>
    <message>
        <source>Put back: the %1</source>
        <translation>Rimesso a posto: %1</translation>
    </message>
</context>
<context>
    <name>vo::PlayNarration</name>
    <message>
        <source>The game is won!</source>
        <translation>La partita è vinta!</translation>
    </message>
    <message>
        <source>%1 to foundation %2</source>
        <translation>%1 sulla base %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Not allowed; the %1 goes back</source>
        <translation>Non consentito: %1 torna indietro</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Girata: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n posata</numerusform>
            <numerusform>%n posate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n coperta</numerusform>
            <numerusform>%n coperte</numerusform>
        </translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rifatto: %1</translation>
    </message>
    <message>
        <source>Undone: the card on %1 is face down again</source>
        <translation>Annullato: la carta in %1 è di nuovo coperta</translation>
    </message>
    <message>
        <source>Undone: the %1 goes back to %2</source>
        <translation>Annullato: %1 torna in %2</translation>
    </message>
</context>
<context>
    <name>vo::TForm1</name>
    <message>
        <source>Cards on the foundations</source>
        <translation>Carte sulle basi</translation>
    </message>
    <message>
        <source>Face-down cards left</source>
        <translation>Carte ancora coperte</translation>
    </message>
    <message>
        <source>Time spent on the game</source>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Replay deal</source>
        <translation>Rigioca partita</translation>
    </message>
    <message>
        <source>Deal number...</source>
        <translation>Numero partita...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Solo partite vincibili</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ends the game and closes its window</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>menu</comment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Visualizza statistiche</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The aces are laid on the foundations; the game ends</source>
        <translation>Gli assi vanno sulle basi; la partita finisce</translation>
    </message>
    <message numerus="yes">
        <source>Deal %1 dealt: %n face down</source>
        <translation>
            <numerusform>Partita %1 distribuita: %n coperta</numerusform>
            <numerusform>Partita %1 distribuita: %n coperte</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mossa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Show a winning line</source>
        <translation>Mostra una via vincente</translation>
    </message>
    <message>
        <source>Double-click to foundation</source>
        <translation>Doppio clic verso la base</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Questa partita non si può vincere.</translation>
    </message>
    <message>
        <source>No winning line was found for this deal.</source>
        <translation>Non si è trovata una via vincente per questa partita.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>&quot;%1&quot; non si è potuto conservare per il prossimo avvio: %2</translation>
    </message>
    <message>
        <source>Keep the game when closing</source>
        <translation>Conserva la partita alla chiusura</translation>
    </message>
</context>
<context>
    <name>vo::TFormAbout</name>
    <message>
        <source>This program is freeware.
It comes without any guarantee of suitability or fitness for a particular use, may contain errors and is used at your own risk: its maker takes no responsibility for damage caused through its use.
You may redistribute it freely.</source>
        <translation>Questo programma è freeware.
È fornito senza alcuna garanzia di idoneità a un uso particolare, può contenere errori e si usa a proprio rischio: l&apos;autore non risponde dei danni causati dal suo uso.
Puoi ridistribuirlo liberamente.</translation>
    </message>
    <message>
        <source>Version %1 - 2007</source>
        <translation>Versione %1 - 2007</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Kelbo logo: Home Page</source>
        <translation>Logo Kelbo: sito web</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Apre il sito web dell&apos;autore</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Scrive una e-mail all&apos;autore</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link under the version</source>
        <translation>Apre il sito web dell&apos;autore; il collegamento sotto la versione</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link beside E-mail</source>
        <translation>Apre il sito web dell&apos;autore; il collegamento accanto a E-mail</translation>
    </message>
</context>
<context>
    <name>vo::TFormStatistiche</name>
    <message>
        <source>Statistics</source>
        <comment>dialog</comment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Games lost:</source>
        <translation>Perse:</translation>
    </message>
    <message>
        <source>Placed:</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Carte posate:</translation>
    </message>
    <message>
        <source>Placed</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Carte posate</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partite perse</translation>
    </message>
    <message>
        <source>Games won: %1, games lost: %2</source>
        <translation>Partite vinte: %1, partite perse: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n posata</numerusform>
            <numerusform>%n posate</numerusform>
        </translation>
    </message>
    <message>
        <source>Cards placed</source>
        <translation>Carte posate</translation>
    </message>
    <message>
        <source>Games that ended so</source>
        <translation>Partite finite così</translation>
    </message>
</context>
<context>
    <name>vo::TableAccessibility</name>
    <message>
        <source>%1: empty</source>
        <comment>a place</comment>
        <translation>%1: vuota</translation>
    </message>
    <message>
        <source>%1: face-down card</source>
        <comment>a place</comment>
        <translation>%1: carta coperta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a place, its top card</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no card beneath</source>
        <translation>nessuna carta sotto</translation>
    </message>
    <message>
        <source>1 card beneath</source>
        <translation>1 carta sotto</translation>
    </message>
    <message>
        <source>%1 cards beneath</source>
        <translation>%1 carte sotto</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message numerus="yes">
        <source>%1, face up</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, scoperta</numerusform>
            <numerusform>%1, scoperte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, face down</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, coperta</numerusform>
            <numerusform>%1, coperte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 face down, %3 face up</source>
        <comment>the cards beneath</comment>
        <translation>%1: coperte %2, scoperte %3</translation>
    </message>
    <message>
        <source>%1; holding the %2</source>
        <comment>a place, the card held over it</comment>
        <translation>%1; in mano: %2</translation>
    </message>
    <message>
        <source>No game: F2 deals</source>
        <translation>Nessuna partita: F2 distribuisce</translation>
    </message>
</context>
</TS>
