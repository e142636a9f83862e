<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardName</name>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s name is this, a space and its suit&apos;s words: &quot;ace&quot; &quot;of coins&quot;.</extracomment>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>of coins</source>
        <extracomment>The end of a card&apos;s name, after its rank&apos;s word and a space: &quot;four&quot; &quot;of coins&quot;.</extracomment>
        <translation>de deniers</translation>
    </message>
    <message>
        <source>of swords</source>
        <translation>d&apos;épées</translation>
    </message>
    <message>
        <source>of cups</source>
        <translation>de coupes</translation>
    </message>
    <message>
        <source>of batons</source>
        <translation>de bâtons</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number (0 to 4294967295)</source>
        <translation>« %1 » n&apos;est pas un numéro de donne (de 0 à 4294967295)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.
</source>
        <translation>Essayez « %1 --help ».
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; ignored</source>
        <translation>argument inattendu « %1 » ignoré</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; ignored</source>
        <translation>option inconnue « %1 » ignorée</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value; ignored</source>
        <translation>l&apos;option « %1 » demande une valeur ; ignorée</translation>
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
        <translation>Usage : %1 [OPTION]
Une réussite avec un jeu de 40 cartes italiennes.

  --help       affiche cette aide et quitte
  --version    affiche la version et quitte
  --deal N     la première « Nouvelle partie » distribue la donne numéro N
  --solve N    affiche la donne N et si elle peut être gagnée, avec une suite
               de coups gagnante, et quitte
  --hint-play N
               joue la donne N depuis la distribution avec l&apos;indice seul, affiche
               chaque étape et si elle a gagné, et quitte
  --json       avec --solve ou --hint-play, affiche le tout comme un seul objet
               JSON

Un numéro de donne est un nombre entier de 0 à 4294967295 ; le même numéro
distribue toujours les mêmes cartes.

Les options de Qt, comme -style ou -platform, sont acceptées et ne changent
rien ; les autres arguments sont signalés et ignorés.
</translation>
    </message>
    <message>
        <source>options &apos;--solve&apos; and &apos;--hint-play&apos; exclude each other</source>
        <translation>les options « --solve » et « --hint-play » s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>option &apos;--json&apos; needs --solve or --hint-play</source>
        <translation>l&apos;option « --json » demande --solve ou --hint-play</translation>
    </message>
</context>
<context>
    <name>GameProgram</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
</context>
<context>
    <name>HintDisplay</name>
    <message>
        <source>No moves left</source>
        <translation>Plus aucun coup possible</translation>
    </message>
    <message>
        <source>Hint: turn the card on %1</source>
        <translation>Indice : retournez la carte sur %1</translation>
    </message>
    <message>
        <source>the %1 on %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hint: %1 to %2</source>
        <translation>Indice : %1 sur %2</translation>
    </message>
    <message>
        <source>Hint: %1 onto the %2 on %3</source>
        <translation>Indice : %1 sur %2 (%3)</translation>
    </message>
</context>
<context>
    <name>HintPlayReport</name>
    <message>
        <source>Deal %1 played by the hint:
</source>
        <translation>Donne %1 jouée par l&apos;indice :
</translation>
    </message>
    <message>
        <source>turn the card of pile %1</source>
        <translation>retourner la carte de la pile %1</translation>
    </message>
    <message>
        <source>Won in %1 steps.
</source>
        <translation>Gagnée en %1 étapes.
</translation>
    </message>
    <message>
        <source>Lost after %1 steps: no moves left.
</source>
        <translation>Perdue après %1 étapes : plus aucun coup possible.
</translation>
    </message>
</context>
<context>
    <name>IoErrorText</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>a link or a folder lies where its file should be.</source>
        <translation>un lien ou un dossier se trouve à la place de son fichier.</translation>
    </message>
    <message>
        <source>its file could not be read (%1).</source>
        <translation>son fichier n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>its file is damaged.</source>
        <translation>son fichier est endommagé.</translation>
    </message>
    <message>
        <source>it was kept by a later version of the game.</source>
        <translation>elle a été gardée par une version plus récente du jeu.</translation>
    </message>
    <message>
        <source>its moves cannot be played on its deal.</source>
        <translation>ses coups ne peuvent pas être joués sur sa donne.</translation>
    </message>
    <message>
        <source>It stays in %1.</source>
        <translation>Il reste dans %1.</translation>
    </message>
    <message>
        <source>It was moved to %1.</source>
        <translation>Il a été déplacé dans %1.</translation>
    </message>
    <message>
        <source>The game kept at the last close cannot be laid out again: %1
%2</source>
        <translation>La partie gardée à la dernière fermeture ne peut pas être reprise : %1
%2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirm</source>
        <comment>caption of a question</comment>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>%1 to its foundation</source>
        <translation>%1 sur sa fondation</translation>
    </message>
    <message>
        <source>%1 onto the %2 (pile %3)</source>
        <translation>%1 sur le %2 (pile %3)</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source> Placed: %1</source>
        <comment>cards on the foundations</comment>
        <translation> Posées : %1</translation>
    </message>
    <message>
        <source> Remains: %1</source>
        <comment>face-down cards left</comment>
        <translation> Cachées : %1</translation>
    </message>
    <message>
        <source> Time: %1.%2.%3</source>
        <comment>hours, minutes, seconds</comment>
        <translation> Tps : %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>SolveReport</name>
    <message>
        <source>Deal %1
Piles from bottom to top, row by row from the top, left to right; face-down cards in brackets:
</source>
        <translation>Donne %1
Piles de bas en haut, rangée par rangée depuis le haut, de gauche à droite ; cartes face cachée entre crochets :
</translation>
    </message>
    <message>
        <source>Winnable in %1 moves, turning every card uncovered:
</source>
        <translation>Gagnable en %1 coups, en retournant chaque carte découverte :
</translation>
    </message>
    <message>
        <source>Not winnable.
</source>
        <translation>Impossible à gagner.
</translation>
    </message>
    <message>
        <source>Undecided: the search gave up after %1 positions.
</source>
        <translation>Indécis : la recherche a abandonné après %1 positions.
</translation>
    </message>
</context>
<context>
    <name>StatsMenu</name>
    <message>
        <source>Reset statistics?</source>
        <translation>Réinitialiser les statistiques ?</translation>
    </message>
</context>
<context>
    <name>TablePlaces</name>
    <message>
        <source>Foundation %1</source>
        <translation>Fondation %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rangée %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>vo::DealNumberDialog</name>
    <message>
        <source>Deal number</source>
        <translation>Numéro de donne</translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295):</source>
        <translation>Numéro de donne (de 0 à 4294967295) :</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>Type a deal number: %1</source>
        <translation>Tapez un numéro de donne : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a deal number: type %2</source>
        <translation>« %1 » n&apos;est pas un numéro de donne : tapez %2</translation>
    </message>
</context>
<context>
    <name>vo::HelpWindow</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

Looked in:
%2</source>
        <translation>Le fichier d&apos;aide « %1 » est introuvable.

Cherché dans :
%2</translation>
    </message>
</context>
<context>
    <name>vo::HintDisplay</name>
    <message>
        <source>The deal looks lost</source>
        <translation>La donne semble perdue</translation>
    </message>
    <message>
        <source>Wins in %1 of 10 ways the unseen cards may lie</source>
        <translation>Gagne dans %1 des 10 dispositions des cartes cachées</translation>
    </message>
</context>
<context>
    <name>vo::KeyboardPlay</name>
    <message>
        <source>Nothing to pick up here</source>
        <translation>Rien à prendre ici</translation>
    </message>
    <message>
        <source>Holding the %1</source>
        <translation>En main : %1</translation>
    </message>
    <message>
        <source>Put back: the %1</source>
        <translation>Remis en place : %1</translation>
    </message>
</context>
<context>
    <name>vo::PlayNarration</name>
    <message>
        <source>The game is won!</source>
        <translation>La partie est gagnée !</translation>
    </message>
    <message>
        <source>%1 to foundation %2</source>
        <translation>%1 sur la fondation %2</translation>
    </message>
    <message>
        <source>%1 on the %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Not allowed; the %1 goes back</source>
        <translation>Interdit ; %1 revient</translation>
    </message>
    <message>
        <source>Turned: %1</source>
        <translation>Retournée : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n posée</numerusform>
            <numerusform>%n posées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n face cachée</numerusform>
            <numerusform>%n faces cachées</numerusform>
        </translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Undone: the card on %1 is face down again</source>
        <translation>Annulé : la carte sur %1 est de nouveau face cachée</translation>
    </message>
    <message>
        <source>Undone: the %1 goes back to %2</source>
        <translation>Annulé : %1 revient sur %2</translation>
    </message>
</context>
<context>
    <name>vo::TForm1</name>
    <message>
        <source>Cards on the foundations</source>
        <translation>Cartes sur les fondations</translation>
    </message>
    <message>
        <source>Face-down cards left</source>
        <translation>Cartes encore face cachée</translation>
    </message>
    <message>
        <source>Time spent on the game</source>
        <translation>Temps passé sur la partie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Replay deal</source>
        <translation>Rejouer la donne</translation>
    </message>
    <message>
        <source>Deal number...</source>
        <translation>Numéro de donne...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Donnes gagnables seulement</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ends the game and closes its window</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>menu</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The aces are laid on the foundations; the game ends</source>
        <translation>Les as sont posés sur les fondations ; la partie se termine</translation>
    </message>
    <message numerus="yes">
        <source>Deal %1 dealt: %n face down</source>
        <translation>
            <numerusform>Donne %1 distribuée : %n face cachée</numerusform>
            <numerusform>Donne %1 distribuée : %n faces cachées</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Show a winning line</source>
        <translation>Montrer une suite gagnante</translation>
    </message>
    <message>
        <source>Double-click to foundation</source>
        <translation>Double-clic vers la fondation</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Cette donne ne peut pas être gagnée.</translation>
    </message>
    <message>
        <source>No winning line was found for this deal.</source>
        <translation>Aucune suite gagnante n&apos;a été trouvée pour cette donne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>« %1 » n&apos;a pas pu être gardé pour le prochain démarrage : %2</translation>
    </message>
    <message>
        <source>Keep the game when closing</source>
        <translation>Garder la partie à la fermeture</translation>
    </message>
</context>
<context>
    <name>vo::TFormAbout</name>
    <message>
        <source>This program is freeware.
It comes without any guarantee of suitability or fitness for a particular use, may contain errors and is used at your own risk: its maker takes no responsibility for damage caused through its use.
You may redistribute it freely.</source>
        <translation>Ce programme est un gratuiciel.
Il est fourni sans aucune garantie d&apos;adéquation à un usage particulier, peut contenir des erreurs et s&apos;utilise à vos risques : son auteur décline toute responsabilité pour les dommages qu&apos;il cause.
Vous pouvez le redistribuer librement.</translation>
    </message>
    <message>
        <source>Version %1 - 2007</source>
        <translation>Version %1 - 2007</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kelbo logo: Home Page</source>
        <translation>Logo Kelbo : site web</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Ouvre le site web de l&apos;auteur</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Écrit un courriel à l&apos;auteur</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link under the version</source>
        <translation>Ouvre le site web de l&apos;auteur ; le lien sous la version</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page; the link beside E-mail</source>
        <translation>Ouvre le site web de l&apos;auteur ; le lien à côté de Courriel</translation>
    </message>
</context>
<context>
    <name>vo::TFormStatistiche</name>
    <message>
        <source>Statistics</source>
        <comment>dialog</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Gagnées :</translation>
    </message>
    <message>
        <source>Games lost:</source>
        <translation>Perdues :</translation>
    </message>
    <message>
        <source>Placed:</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Cartes posées :</translation>
    </message>
    <message>
        <source>Placed</source>
        <comment>games that ended with this many cards placed</comment>
        <translation>Cartes posées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>Parties perdues</translation>
    </message>
    <message>
        <source>Games won: %1, games lost: %2</source>
        <translation>Parties gagnées : %1, parties perdues : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n placed</source>
        <translation>
            <numerusform>%n posée</numerusform>
            <numerusform>%n posées</numerusform>
        </translation>
    </message>
    <message>
        <source>Cards placed</source>
        <translation>Cartes posées</translation>
    </message>
    <message>
        <source>Games that ended so</source>
        <translation>Parties finies ainsi</translation>
    </message>
</context>
<context>
    <name>vo::TableAccessibility</name>
    <message>
        <source>%1: empty</source>
        <comment>a place</comment>
        <translation>%1 : vide</translation>
    </message>
    <message>
        <source>%1: face-down card</source>
        <comment>a place</comment>
        <translation>%1 : carte face cachée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a place, its top card</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no card beneath</source>
        <translation>aucune carte dessous</translation>
    </message>
    <message>
        <source>1 card beneath</source>
        <translation>1 carte dessous</translation>
    </message>
    <message>
        <source>%1 cards beneath</source>
        <translation>%1 cartes dessous</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message numerus="yes">
        <source>%1, face up</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, face visible</numerusform>
            <numerusform>%1, face visible</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, face down</source>
        <comment>the cards beneath</comment>
        <translation>
            <numerusform>%1, face cachée</numerusform>
            <numerusform>%1, face cachée</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 face down, %3 face up</source>
        <comment>the cards beneath</comment>
        <translation>%1 : %2 face cachée, %3 face visible</translation>
    </message>
    <message>
        <source>%1; holding the %2</source>
        <comment>a place, the card held over it</comment>
        <translation>%1 ; en main : %2</translation>
    </message>
    <message>
        <source>No game: F2 deals</source>
        <translation>Aucune partie : F2 distribue</translation>
    </message>
</context>
</TS>
