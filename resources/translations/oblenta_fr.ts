<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.kAbout">
        <source>About Oblenta</source>
        <translation>À propos d&apos;Oblenta</translation>
    </message>
    <message id="App.kAddImage">
        <source>Add an Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message id="App.kApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="App.kCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="App.kOblenta">
        <source>Oblenta</source>
        <translation>Oblenta</translation>
    </message>
    <message id="App.kCreateAdded">
        <source>extra word(s) added to the Wordlist.</source>
        <translation>mot(s) supplémentaire(s) ajouté(s) à la liste de mots.</translation>
    </message>
    <message id="App.kCreateClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="App.kCreateMsg10">
        <source>Show # letters</source>
        <translation>Afficher # lettres</translation>
    </message>
    <message id="App.kCreateMsg2">
        <source>Word List Order:</source>
        <translation>Ordre de la liste de mots :</translation>
    </message>
    <message id="App.kCreateMsg3">
        <source>Word Hint Options:</source>
        <translation>Indices pour les mots :</translation>
    </message>
    <message id="App.kCreateMsg4">
        <source>Alphabetical</source>
        <translation>Alphabétique</translation>
    </message>
    <message id="App.kCreateMsg5">
        <source>Same order as Word List</source>
        <translation>Même ordre que la liste de mots</translation>
    </message>
    <message id="App.kCreateMsg6">
        <source>Randomized at Start of Game</source>
        <translation>Mélangé au début de la partie</translation>
    </message>
    <message id="App.kCreateMsg7">
        <source>After Every Turn</source>
        <translation>Après chaque tour</translation>
    </message>
    <message id="App.kCreateMsg8">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="App.kCreateMsg9">
        <source>First letter in word</source>
        <translation>Première lettre du mot</translation>
    </message>
    <message id="App.kEdit">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="App.kEditCopy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="App.kEditCut">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="App.kEditPaste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="App.kFile">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="App.kFileExport">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="App.kFilename">
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message id="App.kFilePageSetup">
        <source>Page Setup...</source>
        <translation>Mise en page...</translation>
    </message>
    <message id="App.kFilePrint">
        <source>Print Cloze...</source>
        <translation>Imprimer le texte à trous...</translation>
    </message>
    <message id="App.kFileQuit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="App.kFileSave1">
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message id="App.kFileSave2">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="App.kFonts1">
        <source>Select a default size and font below to enhance the readability of the Cloze text.</source>
        <translation>Choisissez ci-dessous une taille et une police par défaut pour rendre le texte à trous plus lisible.</translation>
    </message>
    <message id="App.kGraphicOff">
        <source>Hide Image</source>
        <translation>Masquer l&apos;image</translation>
    </message>
    <message id="App.kGraphicOn">
        <source>Show Image</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message id="App.kHelp">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="App.kName1">
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message id="App.kPreferencesError">
        <source>Problems writing Preferences.</source>
        <translation>Impossible d&apos;enregistrer les préférences.</translation>
    </message>
    <message id="App.kPrintMsg">
        <source>You need to either load some text and/or select some words to be removed from the cloze passage before Printing.</source>
        <translation>Avant d&apos;imprimer, vous devez charger un texte et/ou choisir les mots à retirer du texte à trous.</translation>
    </message>
    <message id="App.kTBFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="App.kTBFormat1">
        <source>Change the text Font and Size</source>
        <translation>Changer la police et la taille du texte</translation>
    </message>
    <message id="App.kTBHelp">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="App.kTBOpenCloze">
        <source>Cloze</source>
        <translation>Texte à trous</translation>
    </message>
    <message id="App.kTBPrint">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="App.kTBReset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="App.kTBReset1">
        <source>Clear all the current answers</source>
        <translation>Effacer toutes les réponses actuelles</translation>
    </message>
    <message id="App.kWordList">
        <source>WORDLIST</source>
        <translation>LISTE DE MOTS</translation>
    </message>
    <message id="App.kNew1">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="App.kTBOpenText">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="App.kTBRemove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="App.kTBRemoveNth">
        <source>Remove Nth</source>
        <translation>Retirer 1 sur N</translation>
    </message>
    <message id="App.kOptionsPlayer">
        <source>Player Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message id="App.kOptionsPlayer1">
        <source>Oblenta files can be played on your computer in a separate program called &apos;Oblenta Player&apos;. The options below apply when solving the cloze passage in the program.</source>
        <translation>Les fichiers Oblenta peuvent être résolus sur votre ordinateur dans un programme à part, appelé &apos;Oblenta Player&apos;. Les options ci-dessous s&apos;appliquent quand on résout le texte à trous dans ce programme.</translation>
    </message>
    <message id="App.kLoadGraphic1">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="App.kLoadGraphic3">
        <source>Drag and Drop Background</source>
        <translation>Glisser-déposer une image d&apos;arrière-plan</translation>
    </message>
    <message id="App.kErrorAlert">
        <source>Error Alert</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message id="App.kErrorAlert10">
        <source>Please run on Mac OS X 10.9+</source>
        <translation>Veuillez utiliser Mac OS X 10.9+</translation>
    </message>
    <message id="App.kTBinfo">
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message id="App.kGraphicClear">
        <source>Clear Image</source>
        <translation>Effacer l&apos;image</translation>
    </message>
    <message id="App.kGraphicClear1">
        <source>Clears the image saved for printing or used in the Player</source>
        <translation>Efface l&apos;image gardée pour l&apos;impression ou pour le Player</translation>
    </message>
    <message id="App.kGraphicMsg">
        <source>Please select a style. Drag and Drop to change image.</source>
        <translation>Choisissez un style. Glissez-déposez une image pour la changer.</translation>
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
        <translation>	Style un	Un texte à trous avec une liste de mots.
	Style deux	Un texte à trous sans liste de mots.
	Style trois	Un texte à trous avec des mots en plus dans la liste de mots.
	Cache	Un texte à trous dont la moitié inférieure est cachée.
	Lettres mélangées	Un texte à trous où les lettres des mots choisis sont mélangées.
	Réécriture	Réécrire le texte avec ses propres mots, sans en changer le sens.
	Lignes mélangées	Les lignes du texte doivent être remises dans le bon ordre.
	Sens des mots	Écrire le sens des mots soulignés dans leur contexte.
	Ponctuation	Rétablir la ponctuation manquante dans le texte.
	Synonymes	Remplacer les mots soulignés par un synonyme.
	Mots inventés	Repérer et barrer les mots inventés du texte.
	Mesure de lisibilité	Un test pour déterminer l&apos;âge de lecture d&apos;un élève.
	Corrigé	Le corrigé du texte à trous.</translation>
    </message>
    <message id="App.kAddWord">
        <source>Add Word</source>
        <translation>Ajouter un mot</translation>
    </message>
    <message id="App.kAddWord1">
        <source>Delete Word</source>
        <translation>Supprimer le mot</translation>
    </message>
    <message id="App.kFileSave5">
        <source>Save Cloze Passage?</source>
        <translation>Enregistrer le texte à trous ?</translation>
    </message>
    <message id="App.kFileSave6">
        <source>Select a Cloze Passage file.</source>
        <translation>Choisissez un fichier de texte à trous.</translation>
    </message>
    <message id="App.kFileSave7">
        <source>Save Cloze Passage</source>
        <translation>Enregistrer le texte à trous</translation>
    </message>
    <message id="App.kFileSave8">
        <source>Enter a filename</source>
        <translation>Saisissez un nom de fichier</translation>
    </message>
    <message id="App.kFileSaveMsg1">
        <source>There was a problem saving the Cloze Passage.</source>
        <translation>Un problème est survenu lors de l&apos;enregistrement du texte à trous.</translation>
    </message>
    <message id="App.kFileOpenMsg">
        <source>There was a problem opening the text file.</source>
        <translation>Un problème est survenu lors de l&apos;ouverture du fichier texte.</translation>
    </message>
    <message id="App.kEdit1">
        <source>Cloze Edit</source>
        <translation>Texte à trous</translation>
    </message>
    <message id="App.kCustomLists">
        <source>Custom Lists</source>
        <translation>Listes personnelles</translation>
    </message>
    <message id="App.kFileWindow">
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message id="App.kCustomListsNew">
        <source>New Custom List</source>
        <translation>Nouvelle liste personnelle</translation>
    </message>
    <message id="App.kCustomListsEdit">
        <source>Edit Custom List</source>
        <translation>Modifier la liste personnelle</translation>
    </message>
    <message id="App.kCustomListsUse">
        <source>Use Custom List</source>
        <translation>Utiliser une liste personnelle</translation>
    </message>
    <message id="App.kClozeEditEdit">
        <source>Edit Cloze Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message id="App.kClozeEditRemoveWord">
        <source>Remove Selected Words</source>
        <translation>Retirer les mots choisis</translation>
    </message>
    <message id="App.kClozeEditRemoveNth">
        <source>Remove Every Nth Word</source>
        <translation>Retirer un mot sur N</translation>
    </message>
    <message id="App.kClozeEditReset">
        <source>Reset Selections</source>
        <translation>Annuler les choix</translation>
    </message>
    <message id="App.kClozeEditPlayer">
        <source>Player Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message id="App.kEditClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="App.kEditUndo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="App.kFileNew">
        <source>New Cloze</source>
        <translation>Nouveau texte à trous</translation>
    </message>
    <message id="App.kFileOpen">
        <source>Open Cloze...</source>
        <translation>Ouvrir un texte à trous...</translation>
    </message>
    <message id="App.kFileOpenText">
        <source>Open Text...</source>
        <translation>Ouvrir un texte...</translation>
    </message>
    <message id="App.kFileImportOldClozeFiles">
        <source>Import Old Cloze Files...</source>
        <translation>Importer d&apos;anciens textes à trous...</translation>
    </message>
    <message id="App.kFileSaveCloze">
        <source>Save Cloze...</source>
        <translation>Enregistrer le texte à trous...</translation>
    </message>
    <message id="App.kFileSaveClozeAs">
        <source>Save Cloze As...</source>
        <translation>Enregistrer le texte à trous sous...</translation>
    </message>
    <message id="App.kFileSaveHTML">
        <source>Save As HTML</source>
        <translation>Enregistrer en HTML</translation>
    </message>
    <message id="App.kFileSaveHTML1">
        <source>Passage Only</source>
        <translation>Texte seul</translation>
    </message>
    <message id="App.kFileSaveHTML2">
        <source>Passage + Word List</source>
        <translation>Texte + liste de mots</translation>
    </message>
    <message id="App.kFileSaveHTML3">
        <source>Passage Answers</source>
        <translation>Texte avec réponses</translation>
    </message>
    <message id="App.kFileExportCustom">
        <source>Custom List</source>
        <translation>Liste personnelle</translation>
    </message>
    <message id="App.kMsg11">
        <source>Load a Cloze or Text file or create some text using the Editor</source>
        <translation>Chargez un fichier de texte à trous ou un fichier texte, ou écrivez un texte avec l&apos;éditeur</translation>
    </message>
    <message id="App.kFileOpenText1">
        <source>Open Text</source>
        <translation>Ouvrir un texte</translation>
    </message>
    <message id="App.kTitleTextEdit">
        <source>Cloze Text Editor</source>
        <translation>Éditeur du texte à trous</translation>
    </message>
    <message id="App.kTitleMain">
        <source>Oblenta Creator</source>
        <translation>Oblenta Creator</translation>
    </message>
    <message id="App.kTitleLayoutEd">
        <source>Print Layout Editor</source>
        <translation>Éditeur de mise en page</translation>
    </message>
    <message id="App.kTitleListEd">
        <source>Custom List Editor</source>
        <translation>Éditeur de listes personnelles</translation>
    </message>
    <message id="App.kTitleGraphicWnd">
        <source>Cloze Graphic</source>
        <translation>Image du texte à trous</translation>
    </message>
    <message id="App.kTextMsg1">
        <source>Save current text first?</source>
        <translation>Enregistrer d&apos;abord le texte actuel ?</translation>
    </message>
    <message id="App.kFileOpenMsg1">
        <source>Select a text file to append to current text.</source>
        <translation>Choisissez un fichier texte à ajouter au texte actuel.</translation>
    </message>
    <message id="App.kFileOpenText2">
        <source>Append Text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message id="App.kFileOpenText3">
        <source>Delete ALL</source>
        <translation>TOUT effacer</translation>
    </message>
    <message id="App.kFileSaveProb">
        <source>There was a problem saving the text file.</source>
        <translation>Un problème est survenu lors de l&apos;enregistrement du fichier texte.</translation>
    </message>
    <message id="App.kFileSaveTitle">
        <source>Save Text Passage</source>
        <translation>Enregistrer le texte</translation>
    </message>
    <message id="App.kMsgTextEdit">
        <source>Changing text will delete all selected words in ClozeData.</source>
        <translation>Modifier le texte effacera tous les mots choisis du texte à trous.</translation>
    </message>
    <message id="App.kMsgTextEdit1">
        <source>Change Cloze Text?</source>
        <translation>Modifier le texte ?</translation>
    </message>
    <message id="App.kMsgTextEdit2">
        <source>Selected Words:</source>
        <translation>Mots choisis :</translation>
    </message>
    <message id="App.kWords">
        <source>Words:</source>
        <translation>Mots :</translation>
    </message>
    <message id="App.kClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="App.kRemove">
        <source>Remove every</source>
        <translation>Retirer chaque</translation>
    </message>
    <message id="App.kRemove1">
        <source>word from the passage.</source>
        <translation>mot du texte.</translation>
    </message>
    <message id="App.kDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="App.kRemoveWord">
        <source>Please enter the word to be removed from the passage.</source>
        <translation>Saisissez le mot à retirer du texte.</translation>
    </message>
    <message id="App.kRemoveWord1">
        <source>Case Sensitive Search</source>
        <translation>Respecter les majuscules et minuscules</translation>
    </message>
    <message id="App.kPrintMsg1">
        <source>Only the non-image layout can be used with the Jumble worksheet.</source>
        <translation>Seule la mise en page sans image est possible pour la fiche Lignes mélangées.</translation>
    </message>
    <message id="App.kPrintMsg2">
        <source>Please enter the following information which will be included in the printed Cloze document. </source>
        <translation>Saisissez les informations suivantes, qui figureront sur le texte à trous imprimé. </translation>
    </message>
    <message id="App.kPrintMsg3">
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message id="App.kPrintMsg4">
        <source>Instructions:</source>
        <translation>Consignes :</translation>
    </message>
    <message id="App.kPrintMsg5">
        <source>Three lines maximum</source>
        <translation>Trois lignes au maximum</translation>
    </message>
    <message id="App.kPrintMsg6">
        <source>Use Default Instructions</source>
        <translation>Utiliser les consignes par défaut</translation>
    </message>
    <message id="App.kPrintMsg7">
        <source>Print Border</source>
        <translation>Imprimer une bordure</translation>
    </message>
    <message id="App.kPrintMsg8">
        <source>Missing Word 
Display Options:</source>
        <translation>Présentation des 
mots manquants :</translation>
    </message>
    <message id="App.kFormatMsg1">
        <source>Header Text Format:</source>
        <translation>Format de l&apos;en-tête :</translation>
    </message>
    <message id="App.kFormatMsg2">
        <source>Instruction Text Format:</source>
        <translation>Format des consignes :</translation>
    </message>
    <message id="App.kFormatMsg3">
        <source>Body Text Format:</source>
        <translation>Format du texte :</translation>
    </message>
    <message id="App.kFormatMsg4">
        <source>Word List Columns:</source>
        <translation>Colonnes de la liste :</translation>
    </message>
    <message id="App.kFormatMsg5">
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message id="App.kReadabilityMsg1">
        <source>Remove every</source>
        <translation>Retirer chaque</translation>
    </message>
    <message id="App.kReadabilityMsg2">
        <source>word for readability measure.</source>
        <translation>mot pour mesurer la lisibilité.</translation>
    </message>
    <message id="App.kFormatMsg6">
        <source>Sample Font</source>
        <translation>Exemple de police</translation>
    </message>
    <message id="App.kFormatMsg7">
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message id="App.kPrintMsg9">
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message id="App.kWorksheet">
        <source>Worksheet </source>
        <translation>Fiche </translation>
    </message>
    <message id="App.kAuthor">
        <source>Author: </source>
        <translation>Auteur : </translation>
    </message>
    <message id="App.kPrintMsg10">
        <source>Number Words</source>
        <translation>Numéroter les mots</translation>
    </message>
    <message id="App.kTitlePictureBrowser">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="App.kOpenPictureFile">
        <source>Open Picture File…</source>
        <translation>Ouvrir un fichier image…</translation>
    </message>
    <message id="App.kOpenPictureFile1">
        <source>Use a JPEG or PNG picture from any folder or drive</source>
        <translation>Utiliser une image JPEG ou PNG de n&apos;importe quel dossier ou lecteur</translation>
    </message>
    <message id="App.kNoPictures">
        <source>No pictures in %1</source>
        <translation>Aucune image dans %1</translation>
    </message>
</context>
</TS>
