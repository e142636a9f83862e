<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardName</name>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s name is this, a space and its suit&apos;s words: &quot;ace&quot; &quot;of coins&quot;.</extracomment>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>sota</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>of coins</source>
        <extracomment>The end of a card&apos;s name, after its rank&apos;s word and a space: &quot;four&quot; &quot;of coins&quot;.</extracomment>
        <translation>de oros</translation>
    </message>
    <message>
        <source>of swords</source>
        <translation>de espadas</translation>
    </message>
    <message>
        <source>of cups</source>
        <translation>de copas</translation>
    </message>
    <message>
        <source>of batons</source>
        <translation>de bastos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number (0 to 4294967295)</source>
        <translation>&apos;%1&apos; no es un número de partida (de 0 a 4294967295)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.
</source>
        <translation>Pruebe &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; ignored</source>
        <translation>argumento inesperado &apos;%1&apos; ignorado</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; ignored</source>
        <translation>opción desconocida &apos;%1&apos; ignorada</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value; ignored</source>
        <translation>la opción &apos;%1&apos; necesita un valor; ignorada</translation>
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
        <translation>Uso: %1 [OPCIÓN]
Un solitario con una baraja italiana de 40 cartas.

  --help       muestra esta ayuda y sale
  --version    muestra la versión y sale
  --deal N     hace que la primera &quot;Nueva partida&quot; reparta la partida número N
  --solve N    muestra las cartas de la partida N y si se puede ganar, con una
               serie de jugadas ganadora, y sale
  --hint-play N
               juega la partida N desde el reparto solo con la pista, muestra
               cada paso y si ganó, y sale
  --json       con --solve o --hint-play, lo muestra todo como un solo objeto JSON

Un número de partida es un número entero de 0 a 4294967295; el mismo número
reparte siempre las mismas cartas.

Las opciones de Qt, como -style o -platform, se aceptan y no cambian nada;
los demás argumentos se señalan y se ignoran.
</translation>
    </message>
    <message>
        <source>options &apos;--solve&apos; and &apos;--hint-play&apos; exclude each other</source>
        <translation>las opciones &apos;--solve&apos; y &apos;--hint-play&apos; se excluyen entre sí</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; needs --solve or --hint-play</source>
        <translation>la opción &apos;--json&apos; necesita --solve o --hint-play</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
</context>
<context>
    <name>HintDisplay</name>
    <message>
        <source>No moves left</source>
        <translation>No quedan jugadas</translation>
    </message>
    <message>
        <source>Hint: turn the card on %1</source>
        <translation>Pista: voltee la carta en %1</translation>
    </message>
    <message>
        <source>the %1 on %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hint: %1 to %2</source>
        <translation>Pista: %1 a %2</translation>
    </message>
    <message>
        <source>Hint: %1 onto the %2 on %3</source>
        <translation>Pista: %1 sobre %2 (%3)</translation>
    </message>
</context>
<context>
    <name>HintPlayReport</name>
    <message>
        <source>Deal %1 played by the hint:
</source>
        <translation>Partida %1 jugada por la pista:
</translation>
    </message>
    <message>
        <source>turn the card of pile %1</source>
        <translation>voltear la carta de la pila %1</translation>
    </message>
    <message>
        <source>Won in %1 steps.
</source>
        <translation>Ganada en %1 pasos.
</translation>
    </message>
    <message>
        <source>Lost after %1 steps: no moves left.
</source>
        <translation>Perdida tras %1 pasos: no quedan jugadas.
</translation>
    </message>
</context>
<context>
    <name>IoErrorText</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>a link or a folder lies where its file should be.</source>
        <translation>hay un enlace o una carpeta donde debería estar su archivo.</translation>
    </message>
    <message>
        <source>its file could not be read (%1).</source>
        <translation>no se pudo leer su archivo (%1).</translation>
    </message>
    <message>
        <source>its file is damaged.</source>
        <translation>su archivo está dañado.</translation>
    </message>
    <message>
        <source>it was kept by a later version of the game.</source>
        <translation>la guardó una versión más reciente del juego.</translation>
    </message>
    <message>
        <source>its moves cannot be played on its deal.</source>
        <translation>sus jugadas no se pueden jugar en su partida.</translation>
    </message>
    <message>
        <source>It stays in %1.</source>
        <translation>Se queda en %1.</translation>
    </message>
    <message>
        <source>It was moved to %1.</source>
        <translation>Se movió a %1.</translation>
    </message>
    <message>
        <source>The game kept at the last close cannot be laid out again: %1
%2</source>
        <translation>La partida guardada al último cierre no se puede volver a colocar: %1
%2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirm</source>
        <comment>caption of a question</comment>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>%1 to its foundation</source>
        <translation>%1 a su base</translation>
    </message>
    <message>
        <source>%1 onto the %2 (pile %3)</source>
        <translation>%1 sobre %2 (pila %3)</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source> Placed: %1</source>
        <comment>cards on the foundations</comment>
        <translation> Puestas: %1</translation>
    </message>
    <message>
        <source> Remains: %1</source>
        <comment>face-down cards left</comment>
        <translation> Tapadas: %1</translation>
    </message>
    <message>
        <source> Time: %1.%2.%3</source>
        <comment>hours, minutes, seconds</comment>
        <translation> Reloj: %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>SolveReport</name>
    <message>
        <source>Deal %1
Piles from bottom to top, row by row from the top, left to right; face-down cards in brackets:
</source>
        <translation>Partida %1
Pilas de abajo arriba, fila por fila desde arriba, de izquierda a derecha; cartas boca abajo entre corchetes:
</translation>
    </message>
    <message>
        <source>Winnable in %1 moves, turning every card uncovered:
</source>
        <translation>Se gana en %1 jugadas, volteando cada carta que queda al descubierto:
</translation>
    </message>
    <message>
        <source>Not winnable.
</source>
        <translation>No se puede ganar.
</translation>
    </message>
    <message>
        <source>Undecided: the search gave up after %1 positions.
</source>
        <translation>Sin decidir: la búsqueda se rindió tras %1 posiciones.
</translation>
    </message>
</context>
<context>
    <name>StatsMenu</name>
    <message>
        <source>Reset statistics?</source>
        <translation>¿Reiniciar las estadísticas?</translation>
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
        <translation>Fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>vo::DealNumberDialog</name>
    <message>
        <source>Deal number</source>
        <translation>Número de partida</translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295):</source>
        <translation>Número de partida (de 0 a 4294967295):</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>Type a deal number: %1</source>
        <translation>Escriba un número de partida: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number: type %2</source>
        <translation>&apos;%1&apos; no es un número de partida: escriba %2</translation>
    </message>
</context>
<context>
    <name>vo::HelpWindow</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

Looked in:
%2</source>
        <translation>No se encuentra el archivo de ayuda &quot;%1&quot;.

Buscado en:
%2</translation>
    </message>
</context>
<context>
    <name>vo::HintDisplay</name>
    <message>
        <source>The deal looks lost</source>
        <translation>La partida parece perdida</translation>
    </message>
    <message>
        <source>Wins in %1 of 10 ways the unseen cards may lie</source>
        <translation>Gana en %1 de 10 formas en que pueden estar las cartas ocultas</translation>
    </message>
</context>
<context>
    <name>vo::KeyboardPlay</name>
    <message>
        <source>Nothing to pick up here</source>
        <translation>Nada que coger aquí</translation>
    </message>
    <message>
        <source>Holding the %1</source>
        <translation>En la mano: %1</translation>
    </message>
    <message>
        <source>Put back: the %1</source>
        <translation>Devuelto a su sitio: %1</translation>
    </message>
</context>
<context>
    <name>vo::PlayNarration</name>
    <message>
        <source>The game is won!</source>
        <translation>¡La partida está ganada!</translation>
    </message>
    <message>
        <source>%1 to foundation %2</source>
        <translation>%1 a la base %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Not allowed; the %1 goes back</source>
        <translation>No se permite; %1 vuelve</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Volteada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n colocada</numerusform>
            <numerusform>%n colocadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n boca abajo</numerusform>
            <numerusform>%n boca abajo</numerusform>
        </translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Undone: the card on %1 is face down again</source>
        <translation>Deshecho: la carta en %1 vuelve a estar boca abajo</translation>
    </message>
    <message>
        <source>Undone: the %1 goes back to %2</source>
        <translation>Deshecho: %1 vuelve a %2</translation>
    </message>
</context>
<context>
    <name>vo::TForm1</name>
    <message>
        <source>Cards on the foundations</source>
        <translation>Cartas en las bases</translation>
    </message>
    <message>
        <source>Face-down cards left</source>
        <translation>Cartas boca abajo que quedan</translation>
    </message>
    <message>
        <source>Time spent on the game</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Replay deal</source>
        <translation>Repetir partida</translation>
    </message>
    <message>
        <source>Deal number...</source>
        <translation>Número de partida...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Solo partidas ganables</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ends the game and closes its window</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>menu</comment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Reiniciar estadísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The aces are laid on the foundations; the game ends</source>
        <translation>Los ases se colocan en las bases; la partida termina</translation>
    </message>
    <message numerus="yes">
        <source>Deal %1 dealt: %n face down</source>
        <translation>
            <numerusform>Partida %1 repartida: %n boca abajo</numerusform>
            <numerusform>Partida %1 repartida: %n boca abajo</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Show a winning line</source>
        <translation>Mostrar una línea ganadora</translation>
    </message>
    <message>
        <source>Double-click to foundation</source>
        <translation>Doble clic a la base</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Esta partida no se puede ganar.</translation>
    </message>
    <message>
        <source>No winning line was found for this deal.</source>
        <translation>No se encontró una línea ganadora para esta partida.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>&quot;%1&quot; no se pudo guardar para el próximo inicio: %2</translation>
    </message>
    <message>
        <source>Keep the game when closing</source>
        <translation>Guardar la partida al cerrar</translation>
    </message>
</context>
<context>
    <name>vo::TFormAbout</name>
    <message>
        <source>This program is freeware.
It comes without any guarantee of suitability or fitness for a particular use, may contain errors and is used at your own risk: its maker takes no responsibility for damage caused through its use.
You may redistribute it freely.</source>
        <translation>Este programa es freeware.
Se ofrece sin ninguna garantía de idoneidad para un uso concreto, puede contener errores y se usa bajo su propio riesgo: su autor no responde de los daños que cause su uso.
Puede redistribuirlo libremente.</translation>
    </message>
    <message>
        <source>Version %1 - 2007</source>
        <translation>Versión %1 - 2007</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kelbo logo: Home Page</source>
        <translation>Logo de Kelbo: página web</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Abre la página web del autor</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Escribe un correo al autor</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link under the version</source>
        <translation>Abre la página web del autor; el enlace bajo la versión</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link beside E-mail</source>
        <translation>Abre la página web del autor; el enlace junto a Correo</translation>
    </message>
</context>
<context>
    <name>vo::TFormStatistiche</name>
    <message>
        <source>Statistics</source>
        <comment>dialog</comment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Games lost:</source>
        <translation>Perdidas:</translation>
    </message>
    <message>
        <source>Placed:</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Cartas colocadas:</translation>
    </message>
    <message>
        <source>Placed</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Cartas colocadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Partidas perdidas</translation>
    </message>
    <message>
        <source>Games won: %1, games lost: %2</source>
        <translation>Partidas ganadas: %1, partidas perdidas: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n colocada</numerusform>
            <numerusform>%n colocadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Cards placed</source>
        <translation>Cartas colocadas</translation>
    </message>
    <message>
        <source>Games that ended so</source>
        <translation>Partidas terminadas así</translation>
    </message>
</context>
<context>
    <name>vo::TableAccessibility</name>
    <message>
        <source>%1: empty</source>
        <comment>a place</comment>
        <translation>%1: vacía</translation>
    </message>
    <message>
        <source>%1: face-down card</source>
        <comment>a place</comment>
        <translation>%1: carta boca abajo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a place, its top card</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no card beneath</source>
        <translation>ninguna carta debajo</translation>
    </message>
    <message>
        <source>1 card beneath</source>
        <translation>1 carta debajo</translation>
    </message>
    <message>
        <source>%1 cards beneath</source>
        <translation>%1 cartas debajo</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message numerus="yes">
        <source>%1, face up</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, boca arriba</numerusform>
            <numerusform>%1, boca arriba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, face down</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, boca abajo</numerusform>
            <numerusform>%1, boca abajo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 face down, %3 face up</source>
        <comment>the cards beneath</comment>
        <translation>%1: %2 boca abajo, %3 boca arriba</translation>
    </message>
    <message>
        <source>%1; holding the %2</source>
        <comment>a place, the card held over it</comment>
        <translation>%1; en la mano: %2</translation>
    </message>
    <message>
        <source>No game: F2 deals</source>
        <translation>Ninguna partida: F2 reparte</translation>
    </message>
</context>
</TS>
