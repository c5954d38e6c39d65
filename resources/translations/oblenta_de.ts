<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.kAbout">
        <source>About Oblenta</source>
        <translation>Über Oblenta</translation>
    </message>
    <message id="App.kAddImage">
        <source>Add an Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message id="App.kApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="App.kCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="App.kOblenta">
        <source>Oblenta</source>
        <translation>Oblenta</translation>
    </message>
    <message id="App.kCreateAdded">
        <source>extra word(s) added to the Wordlist.</source>
        <translation>zusätzliche Wörter in der Wörterliste.</translation>
    </message>
    <message id="App.kCreateClear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="App.kCreateMsg10">
        <source>Show # letters</source>
        <translation># Buchstaben zeigen</translation>
    </message>
    <message id="App.kCreateMsg2">
        <source>Word List Order:</source>
        <translation>Reihenfolge der Wörterliste:</translation>
    </message>
    <message id="App.kCreateMsg3">
        <source>Word Hint Options:</source>
        <translation>Worthinweise:</translation>
    </message>
    <message id="App.kCreateMsg4">
        <source>Alphabetical</source>
        <translation>Alphabetisch</translation>
    </message>
    <message id="App.kCreateMsg5">
        <source>Same order as Word List</source>
        <translation>Wie in der Wörterliste</translation>
    </message>
    <message id="App.kCreateMsg6">
        <source>Randomized at Start of Game</source>
        <translation>Zu Spielbeginn gemischt</translation>
    </message>
    <message id="App.kCreateMsg7">
        <source>After Every Turn</source>
        <translation>Nach jedem Zug</translation>
    </message>
    <message id="App.kCreateMsg8">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="App.kCreateMsg9">
        <source>First letter in word</source>
        <translation>Erster Buchstabe des Wortes</translation>
    </message>
    <message id="App.kEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="App.kEditCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="App.kEditCut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="App.kEditPaste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="App.kFile">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="App.kFileExport">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="App.kFilename">
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message id="App.kFilePageSetup">
        <source>Page Setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message id="App.kFilePrint">
        <source>Print Cloze...</source>
        <translation>Lückentext drucken...</translation>
    </message>
    <message id="App.kFileQuit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="App.kFileSave1">
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message id="App.kFileSave2">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="App.kFonts1">
        <source>Select a default size and font below to enhance the readability of the Cloze text.</source>
        <translation>Wählen Sie unten eine Standardgröße und -schrift, damit der Lückentext besser lesbar ist.</translation>
    </message>
    <message id="App.kGraphicOff">
        <source>Hide Image</source>
        <translation>Bild ausblenden</translation>
    </message>
    <message id="App.kGraphicOn">
        <source>Show Image</source>
        <translation>Bild einblenden</translation>
    </message>
    <message id="App.kHelp">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="App.kName1">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="App.kPreferencesError">
        <source>Problems writing Preferences.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message id="App.kPrintMsg">
        <source>You need to either load some text and/or select some words to be removed from the cloze passage before Printing.</source>
        <translation>Vor dem Drucken müssen Sie einen Text laden und/oder Wörter auswählen, die aus dem Lückentext entfernt werden.</translation>
    </message>
    <message id="App.kTBFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="App.kTBFormat1">
        <source>Change the text Font and Size</source>
        <translation>Schriftart und -größe des Textes ändern</translation>
    </message>
    <message id="App.kTBHelp">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="App.kTBOpenCloze">
        <source>Cloze</source>
        <translation>Lückentext</translation>
    </message>
    <message id="App.kTBPrint">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="App.kTBReset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="App.kTBReset1">
        <source>Clear all the current answers</source>
        <translation>Alle aktuellen Antworten löschen</translation>
    </message>
    <message id="App.kWordList">
        <source>WORDLIST</source>
        <translation>WÖRTERLISTE</translation>
    </message>
    <message id="App.kNew1">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="App.kTBOpenText">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="App.kTBRemove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="App.kTBRemoveNth">
        <source>Remove Nth</source>
        <translation>Jedes N-te</translation>
    </message>
    <message id="App.kOptionsPlayer">
        <source>Player Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message id="App.kOptionsPlayer1">
        <source>Oblenta files can be played on your computer in a separate program called &apos;Oblenta Player&apos;. The options below apply when solving the cloze passage in the program.</source>
        <translation>Oblenta-Dateien lassen sich am Computer mit einem eigenen Programm namens &apos;Oblenta Player&apos; lösen. Die folgenden Optionen gelten beim Lösen des Lückentextes in diesem Programm.</translation>
    </message>
    <message id="App.kLoadGraphic1">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="App.kLoadGraphic3">
        <source>Drag and Drop Background</source>
        <translation>Hintergrundbild per Drag &amp; Drop</translation>
    </message>
    <message id="App.kErrorAlert">
        <source>Error Alert</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message id="App.kErrorAlert10">
        <source>Please run on Mac OS X 10.9+</source>
        <translation>Bitte verwenden Sie Mac OS X 10.9+</translation>
    </message>
    <message id="App.kTBinfo">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="App.kGraphicClear">
        <source>Clear Image</source>
        <translation>Bild löschen</translation>
    </message>
    <message id="App.kGraphicClear1">
        <source>Clears the image saved for printing or used in the Player</source>
        <translation>Löscht das Bild, das zum Drucken oder für den Player gespeichert ist</translation>
    </message>
    <message id="App.kGraphicMsg">
        <source>Please select a style. Drag and Drop to change image.</source>
        <translation>Bitte wählen Sie einen Stil. Ziehen Sie ein Bild hierher, um es zu ändern.</translation>
    </message>
    <message id="App.kStyleListbox">
        <source>	Style One	A Cloze Passage that includes a word list.
	Style Two	A Cloze Passage without a word list.
	Style Three	A Cloze Passage with extra words in the wordlist.
	Cover Up	A Cloze Passage with the lower half of the text covered.
	Scramble	A Cloze Passage with the nominated words scrambled.
	Rewrite	Rewrite the passage in your own words, retaining the meaning.
	Jumble	The lines of the passage must be rearranged in the correct order.
	Meanings	Write the meanings of the underlined words in context.
	Punctuation	Replace the missing punctuation in the passage.
	Alternate Words	Replace the underlined words with a synonym.
	Nonsense Words	Identify and remove the nonsense words in the passage.
	Readability Measure	A test to determine a student&apos;s reading age.
	Solution	The solution for the Cloze Passage.</source>
        <translation>	Stil eins	Ein Lückentext mit Wörterliste.
	Stil zwei	Ein Lückentext ohne Wörterliste.
	Stil drei	Ein Lückentext mit zusätzlichen Wörtern in der Wörterliste.
	Abdecken	Ein Lückentext, dessen untere Hälfte abgedeckt ist.
	Buchstabensalat	Ein Lückentext, in dessen ausgewählten Wörtern die Buchstaben vertauscht sind.
	Nacherzählen	Den Text mit eigenen Worten wiedergeben, ohne den Sinn zu verändern.
	Zeilensalat	Die Zeilen des Textes müssen in die richtige Reihenfolge gebracht werden.
	Wortbedeutungen	Die Bedeutung der unterstrichenen Wörter im Zusammenhang aufschreiben.
	Zeichensetzung	Die fehlenden Satzzeichen im Text ergänzen.
	Synonyme	Die unterstrichenen Wörter durch ein Synonym ersetzen.
	Unsinnswörter	Die Unsinnswörter im Text finden und streichen.
	Lesbarkeitstest	Ein Test zur Bestimmung des Lesealters eines Schülers.
	Lösung	Die Lösung des Lückentextes.</translation>
    </message>
    <message id="App.kAddWord">
        <source>Add Word</source>
        <translation>Wort hinzufügen</translation>
    </message>
    <message id="App.kAddWord1">
        <source>Delete Word</source>
        <translation>Wort löschen</translation>
    </message>
    <message id="App.kFileSave5">
        <source>Save Cloze Passage?</source>
        <translation>Lückentext speichern?</translation>
    </message>
    <message id="App.kFileSave6">
        <source>Select a Cloze Passage file.</source>
        <translation>Wählen Sie eine Lückentext-Datei.</translation>
    </message>
    <message id="App.kFileSave7">
        <source>Save Cloze Passage</source>
        <translation>Lückentext speichern</translation>
    </message>
    <message id="App.kFileSave8">
        <source>Enter a filename</source>
        <translation>Dateinamen eingeben</translation>
    </message>
    <message id="App.kFileSaveMsg1">
        <source>There was a problem saving the Cloze Passage.</source>
        <translation>Beim Speichern des Lückentextes ist ein Problem aufgetreten.</translation>
    </message>
    <message id="App.kFileOpenMsg">
        <source>There was a problem opening the text file.</source>
        <translation>Beim Öffnen der Textdatei ist ein Problem aufgetreten.</translation>
    </message>
    <message id="App.kEdit1">
        <source>Cloze Edit</source>
        <translation>Lückentext</translation>
    </message>
    <message id="App.kCustomLists">
        <source>Custom Lists</source>
        <translation>Eigene Listen</translation>
    </message>
    <message id="App.kFileWindow">
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message id="App.kCustomListsNew">
        <source>New Custom List</source>
        <translation>Neue eigene Liste</translation>
    </message>
    <message id="App.kCustomListsEdit">
        <source>Edit Custom List</source>
        <translation>Eigene Liste bearbeiten</translation>
    </message>
    <message id="App.kCustomListsUse">
        <source>Use Custom List</source>
        <translation>Eigene Liste verwenden</translation>
    </message>
    <message id="App.kClozeEditEdit">
        <source>Edit Cloze Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message id="App.kClozeEditRemoveWord">
        <source>Remove Selected Words</source>
        <translation>Ausgewählte Wörter entfernen</translation>
    </message>
    <message id="App.kClozeEditRemoveNth">
        <source>Remove Every Nth Word</source>
        <translation>Jedes N-te Wort entfernen</translation>
    </message>
    <message id="App.kClozeEditReset">
        <source>Reset Selections</source>
        <translation>Auswahl zurücksetzen</translation>
    </message>
    <message id="App.kClozeEditPlayer">
        <source>Player Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message id="App.kEditClear">
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message id="App.kEditUndo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="App.kFileNew">
        <source>New Cloze</source>
        <translation>Neuer Lückentext</translation>
    </message>
    <message id="App.kFileOpen">
        <source>Open Cloze...</source>
        <translation>Lückentext öffnen...</translation>
    </message>
    <message id="App.kFileOpenText">
        <source>Open Text...</source>
        <translation>Text öffnen...</translation>
    </message>
    <message id="App.kFileImportOldClozeFiles">
        <source>Import Old Cloze Files...</source>
        <translation>Alte Lückentext-Dateien importieren...</translation>
    </message>
    <message id="App.kFileSaveCloze">
        <source>Save Cloze...</source>
        <translation>Lückentext speichern...</translation>
    </message>
    <message id="App.kFileSaveClozeAs">
        <source>Save Cloze As...</source>
        <translation>Lückentext speichern unter...</translation>
    </message>
    <message id="App.kFileSaveHTML">
        <source>Save As HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message id="App.kFileSaveHTML1">
        <source>Passage Only</source>
        <translation>Nur Text</translation>
    </message>
    <message id="App.kFileSaveHTML2">
        <source>Passage + Word List</source>
        <translation>Text + Wörterliste</translation>
    </message>
    <message id="App.kFileSaveHTML3">
        <source>Passage Answers</source>
        <translation>Text mit Lösungen</translation>
    </message>
    <message id="App.kFileExportCustom">
        <source>Custom List</source>
        <translation>Eigene Liste</translation>
    </message>
    <message id="App.kMsg11">
        <source>Load a Cloze or Text file or create some text using the Editor</source>
        <translation>Laden Sie eine Lückentext- oder Textdatei oder schreiben Sie einen Text im Editor</translation>
    </message>
    <message id="App.kFileOpenText1">
        <source>Open Text</source>
        <translation>Text öffnen</translation>
    </message>
    <message id="App.kTitleTextEdit">
        <source>Cloze Text Editor</source>
        <translation>Lückentext-Editor</translation>
    </message>
    <message id="App.kTitleMain">
        <source>Oblenta Creator</source>
        <translation>Oblenta Creator</translation>
    </message>
    <message id="App.kTitleLayoutEd">
        <source>Print Layout Editor</source>
        <translation>Drucklayout-Editor</translation>
    </message>
    <message id="App.kTitleListEd">
        <source>Custom List Editor</source>
        <translation>Editor für eigene Listen</translation>
    </message>
    <message id="App.kTitleGraphicWnd">
        <source>Cloze Graphic</source>
        <translation>Bild zum Lückentext</translation>
    </message>
    <message id="App.kTextMsg1">
        <source>Save current text first?</source>
        <translation>Aktuellen Text zuerst speichern?</translation>
    </message>
    <message id="App.kFileOpenMsg1">
        <source>Select a text file to append to current text.</source>
        <translation>Wählen Sie eine Textdatei, die an den aktuellen Text angehängt wird.</translation>
    </message>
    <message id="App.kFileOpenText2">
        <source>Append Text</source>
        <translation>Text anhängen</translation>
    </message>
    <message id="App.kFileOpenText3">
        <source>Delete ALL</source>
        <translation>ALLES löschen</translation>
    </message>
    <message id="App.kFileSaveProb">
        <source>There was a problem saving the text file.</source>
        <translation>Beim Speichern der Textdatei ist ein Problem aufgetreten.</translation>
    </message>
    <message id="App.kFileSaveTitle">
        <source>Save Text Passage</source>
        <translation>Text speichern</translation>
    </message>
    <message id="App.kMsgTextEdit">
        <source>Changing text will delete all selected words in ClozeData.</source>
        <translation>Wenn Sie den Text ändern, werden alle ausgewählten Wörter des Lückentextes gelöscht.</translation>
    </message>
    <message id="App.kMsgTextEdit1">
        <source>Change Cloze Text?</source>
        <translation>Lückentext ändern?</translation>
    </message>
    <message id="App.kMsgTextEdit2">
        <source>Selected Words:</source>
        <translation>Ausgewählte Wörter:</translation>
    </message>
    <message id="App.kWords">
        <source>Words:</source>
        <translation>Wörter:</translation>
    </message>
    <message id="App.kClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="App.kRemove">
        <source>Remove every</source>
        <translation>Entferne jedes</translation>
    </message>
    <message id="App.kRemove1">
        <source>word from the passage.</source>
        <translation>Wort aus dem Text.</translation>
    </message>
    <message id="App.kDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="App.kRemoveWord">
        <source>Please enter the word to be removed from the passage.</source>
        <translation>Bitte geben Sie das Wort ein, das aus dem Text entfernt werden soll.</translation>
    </message>
    <message id="App.kRemoveWord1">
        <source>Case Sensitive Search</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message id="App.kPrintMsg1">
        <source>Only the non-image layout can be used with the Jumble worksheet.</source>
        <translation>Für das Arbeitsblatt Zeilensalat ist nur das Layout ohne Bild möglich.</translation>
    </message>
    <message id="App.kPrintMsg2">
        <source>Please enter the following information which will be included in the printed Cloze document. </source>
        <translation>Bitte geben Sie die folgenden Angaben ein; sie erscheinen auf dem gedruckten Lückentext. </translation>
    </message>
    <message id="App.kPrintMsg3">
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message id="App.kPrintMsg4">
        <source>Instructions:</source>
        <translation>Arbeitsanweisung:</translation>
    </message>
    <message id="App.kPrintMsg5">
        <source>Three lines maximum</source>
        <translation>Höchstens drei Zeilen</translation>
    </message>
    <message id="App.kPrintMsg6">
        <source>Use Default Instructions</source>
        <translation>Standardanweisung verwenden</translation>
    </message>
    <message id="App.kPrintMsg7">
        <source>Print Border</source>
        <translation>Rahmen drucken</translation>
    </message>
    <message id="App.kPrintMsg8">
        <source>Missing Word 
Display Options:</source>
        <translation>Darstellung der 
fehlenden Wörter:</translation>
    </message>
    <message id="App.kFormatMsg1">
        <source>Header Text Format:</source>
        <translation>Format der Überschrift:</translation>
    </message>
    <message id="App.kFormatMsg2">
        <source>Instruction Text Format:</source>
        <translation>Format der Arbeitsanweisung:</translation>
    </message>
    <message id="App.kFormatMsg3">
        <source>Body Text Format:</source>
        <translation>Format des Textes:</translation>
    </message>
    <message id="App.kFormatMsg4">
        <source>Word List Columns:</source>
        <translation>Spalten der Wörterliste:</translation>
    </message>
    <message id="App.kFormatMsg5">
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message id="App.kReadabilityMsg1">
        <source>Remove every</source>
        <translation>Entferne jedes</translation>
    </message>
    <message id="App.kReadabilityMsg2">
        <source>word for readability measure.</source>
        <translation>Wort für den Lesbarkeitstest.</translation>
    </message>
    <message id="App.kFormatMsg6">
        <source>Sample Font</source>
        <translation>Schriftprobe</translation>
    </message>
    <message id="App.kFormatMsg7">
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message id="App.kPrintMsg9">
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message id="App.kWorksheet">
        <source>Worksheet </source>
        <translation>Arbeitsblatt </translation>
    </message>
    <message id="App.kAuthor">
        <source>Author: </source>
        <translation>Autor: </translation>
    </message>
    <message id="App.kPrintMsg10">
        <source>Number Words</source>
        <translation>Wörter nummerieren</translation>
    </message>
    <message id="App.kTitlePictureBrowser">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="App.kOpenPictureFile">
        <source>Open Picture File…</source>
        <translation>Bilddatei öffnen…</translation>
    </message>
    <message id="App.kOpenPictureFile1">
        <source>Use a JPEG or PNG picture from any folder or drive</source>
        <translation>Ein JPEG- oder PNG-Bild aus einem beliebigen Ordner oder Laufwerk verwenden</translation>
    </message>
    <message id="App.kNoPictures">
        <source>No pictures in %1</source>
        <translation>Keine Bilder in %1</translation>
    </message>
</context>
</TS>
