<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.kAbout">
        <source>About Oblenta</source>
        <translation>Acerca de Oblenta</translation>
    </message>
    <message id="App.kAddImage">
        <source>Add an Image</source>
        <translation>Añadir una imagen</translation>
    </message>
    <message id="App.kApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="App.kCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="App.kOblenta">
        <source>Oblenta</source>
        <translation>Oblenta</translation>
    </message>
    <message id="App.kCreateAdded">
        <source>extra word(s) added to the Wordlist.</source>
        <translation>palabra(s) adicional(es) añadida(s) a la lista de palabras.</translation>
    </message>
    <message id="App.kCreateClear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="App.kCreateMsg10">
        <source>Show # letters</source>
        <translation>Mostrar # letras</translation>
    </message>
    <message id="App.kCreateMsg2">
        <source>Word List Order:</source>
        <translation>Orden de la lista de palabras:</translation>
    </message>
    <message id="App.kCreateMsg3">
        <source>Word Hint Options:</source>
        <translation>Pistas para las palabras:</translation>
    </message>
    <message id="App.kCreateMsg4">
        <source>Alphabetical</source>
        <translation>Alfabético</translation>
    </message>
    <message id="App.kCreateMsg5">
        <source>Same order as Word List</source>
        <translation>Mismo orden que la lista de palabras</translation>
    </message>
    <message id="App.kCreateMsg6">
        <source>Randomized at Start of Game</source>
        <translation>Aleatorio al comenzar el juego</translation>
    </message>
    <message id="App.kCreateMsg7">
        <source>After Every Turn</source>
        <translation>Después de cada turno</translation>
    </message>
    <message id="App.kCreateMsg8">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="App.kCreateMsg9">
        <source>First letter in word</source>
        <translation>Primera letra de la palabra</translation>
    </message>
    <message id="App.kEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="App.kEditCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="App.kEditCut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="App.kEditPaste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="App.kFile">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="App.kFileExport">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="App.kFilename">
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message id="App.kFilePageSetup">
        <source>Page Setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message id="App.kFilePrint">
        <source>Print Cloze...</source>
        <translation>Imprimir cloze...</translation>
    </message>
    <message id="App.kFileQuit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="App.kFileSave1">
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message id="App.kFileSave2">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="App.kFonts1">
        <source>Select a default size and font below to enhance the readability of the Cloze text.</source>
        <translation>Elija abajo un tamaño y un tipo de letra predeterminados para mejorar la legibilidad del texto cloze.</translation>
    </message>
    <message id="App.kGraphicOff">
        <source>Hide Image</source>
        <translation>Ocultar imagen</translation>
    </message>
    <message id="App.kGraphicOn">
        <source>Show Image</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message id="App.kHelp">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="App.kName1">
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message id="App.kPreferencesError">
        <source>Problems writing Preferences.</source>
        <translation>No se han podido guardar las preferencias.</translation>
    </message>
    <message id="App.kPrintMsg">
        <source>You need to either load some text and/or select some words to be removed from the cloze passage before Printing.</source>
        <translation>Antes de imprimir, tiene que cargar un texto y/o seleccionar las palabras que se quitarán del texto cloze.</translation>
    </message>
    <message id="App.kTBFormat">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="App.kTBFormat1">
        <source>Change the text Font and Size</source>
        <translation>Cambiar el tipo y el tamaño de letra del texto</translation>
    </message>
    <message id="App.kTBHelp">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="App.kTBOpenCloze">
        <source>Cloze</source>
        <translation>Cloze</translation>
    </message>
    <message id="App.kTBPrint">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="App.kTBReset">
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="App.kTBReset1">
        <source>Clear all the current answers</source>
        <translation>Borrar todas las respuestas actuales</translation>
    </message>
    <message id="App.kWordList">
        <source>WORDLIST</source>
        <translation>LISTA DE PALABRAS</translation>
    </message>
    <message id="App.kNew1">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="App.kTBOpenText">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="App.kTBRemove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="App.kTBRemoveNth">
        <source>Remove Nth</source>
        <translation>Quitar 1 de cada N</translation>
    </message>
    <message id="App.kOptionsPlayer">
        <source>Player Options</source>
        <translation>Opciones de juego</translation>
    </message>
    <message id="App.kOptionsPlayer1">
        <source>Oblenta files can be played on your computer in a separate program called &apos;Oblenta Player&apos;. The options below apply when solving the cloze passage in the program.</source>
        <translation>Los archivos de Oblenta se pueden resolver en el ordenador con un programa aparte llamado &apos;Oblenta Player&apos;. Las opciones siguientes se aplican al resolver el texto cloze en ese programa.</translation>
    </message>
    <message id="App.kLoadGraphic1">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="App.kLoadGraphic3">
        <source>Drag and Drop Background</source>
        <translation>Arrastre y suelte una imagen de fondo</translation>
    </message>
    <message id="App.kErrorAlert">
        <source>Error Alert</source>
        <translation>Aviso de error</translation>
    </message>
    <message id="App.kErrorAlert10">
        <source>Please run on Mac OS X 10.9+</source>
        <translation>Se necesita Mac OS X 10.9+</translation>
    </message>
    <message id="App.kTBinfo">
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message id="App.kGraphicClear">
        <source>Clear Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message id="App.kGraphicClear1">
        <source>Clears the image saved for printing or used in the Player</source>
        <translation>Quita la imagen guardada para imprimir o para usar en Player</translation>
    </message>
    <message id="App.kGraphicMsg">
        <source>Please select a style. Drag and Drop to change image.</source>
        <translation>Elija un estilo. Arrastre y suelte una imagen para cambiarla.</translation>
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
        <translation>	Estilo uno	Un texto cloze que incluye una lista de palabras.
	Estilo dos	Un texto cloze sin lista de palabras.
	Estilo tres	Un texto cloze con palabras adicionales en la lista de palabras.
	Tapar	Un texto cloze con la mitad inferior del texto tapada.
	Letras desordenadas	Un texto cloze con las letras de las palabras elegidas desordenadas.
	Reescribir	Reescribir el texto con sus propias palabras, conservando el significado.
	Líneas desordenadas	Hay que volver a poner las líneas del texto en el orden correcto.
	Significados	Escribir el significado de las palabras subrayadas según el contexto.
	Puntuación	Reponer los signos de puntuación que faltan en el texto.
	Sinónimos	Sustituir las palabras subrayadas por un sinónimo.
	Palabras inventadas	Encontrar y tachar las palabras inventadas del texto.
	Medida de legibilidad	Una prueba para determinar la edad lectora de un alumno.
	Solución	La solución del texto cloze.</translation>
    </message>
    <message id="App.kAddWord">
        <source>Add Word</source>
        <translation>Añadir palabra</translation>
    </message>
    <message id="App.kAddWord1">
        <source>Delete Word</source>
        <translation>Borrar palabra</translation>
    </message>
    <message id="App.kFileSave5">
        <source>Save Cloze Passage?</source>
        <translation>¿Guardar el texto cloze?</translation>
    </message>
    <message id="App.kFileSave6">
        <source>Select a Cloze Passage file.</source>
        <translation>Elija un archivo de texto cloze.</translation>
    </message>
    <message id="App.kFileSave7">
        <source>Save Cloze Passage</source>
        <translation>Guardar texto cloze</translation>
    </message>
    <message id="App.kFileSave8">
        <source>Enter a filename</source>
        <translation>Escriba un nombre de archivo</translation>
    </message>
    <message id="App.kFileSaveMsg1">
        <source>There was a problem saving the Cloze Passage.</source>
        <translation>Se ha producido un problema al guardar el texto cloze.</translation>
    </message>
    <message id="App.kFileOpenMsg">
        <source>There was a problem opening the text file.</source>
        <translation>Se ha producido un problema al abrir el archivo de texto.</translation>
    </message>
    <message id="App.kEdit1">
        <source>Cloze Edit</source>
        <translation>Cloze</translation>
    </message>
    <message id="App.kCustomLists">
        <source>Custom Lists</source>
        <translation>Listas propias</translation>
    </message>
    <message id="App.kFileWindow">
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message id="App.kCustomListsNew">
        <source>New Custom List</source>
        <translation>Nueva lista propia</translation>
    </message>
    <message id="App.kCustomListsEdit">
        <source>Edit Custom List</source>
        <translation>Editar lista propia</translation>
    </message>
    <message id="App.kCustomListsUse">
        <source>Use Custom List</source>
        <translation>Usar lista propia</translation>
    </message>
    <message id="App.kClozeEditEdit">
        <source>Edit Cloze Text</source>
        <translation>Editar texto del cloze</translation>
    </message>
    <message id="App.kClozeEditRemoveWord">
        <source>Remove Selected Words</source>
        <translation>Quitar palabras elegidas</translation>
    </message>
    <message id="App.kClozeEditRemoveNth">
        <source>Remove Every Nth Word</source>
        <translation>Quitar una de cada N palabras</translation>
    </message>
    <message id="App.kClozeEditReset">
        <source>Reset Selections</source>
        <translation>Restablecer selección</translation>
    </message>
    <message id="App.kClozeEditPlayer">
        <source>Player Options</source>
        <translation>Opciones de juego</translation>
    </message>
    <message id="App.kEditClear">
        <source>Clear</source>
        <translation>Eliminar</translation>
    </message>
    <message id="App.kEditUndo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="App.kFileNew">
        <source>New Cloze</source>
        <translation>Nuevo cloze</translation>
    </message>
    <message id="App.kFileOpen">
        <source>Open Cloze...</source>
        <translation>Abrir cloze...</translation>
    </message>
    <message id="App.kFileOpenText">
        <source>Open Text...</source>
        <translation>Abrir texto...</translation>
    </message>
    <message id="App.kFileImportOldClozeFiles">
        <source>Import Old Cloze Files...</source>
        <translation>Importar archivos cloze antiguos...</translation>
    </message>
    <message id="App.kFileSaveCloze">
        <source>Save Cloze...</source>
        <translation>Guardar cloze...</translation>
    </message>
    <message id="App.kFileSaveClozeAs">
        <source>Save Cloze As...</source>
        <translation>Guardar cloze como...</translation>
    </message>
    <message id="App.kFileSaveHTML">
        <source>Save As HTML</source>
        <translation>Guardar como HTML</translation>
    </message>
    <message id="App.kFileSaveHTML1">
        <source>Passage Only</source>
        <translation>Solo el texto</translation>
    </message>
    <message id="App.kFileSaveHTML2">
        <source>Passage + Word List</source>
        <translation>Texto + lista de palabras</translation>
    </message>
    <message id="App.kFileSaveHTML3">
        <source>Passage Answers</source>
        <translation>Texto con respuestas</translation>
    </message>
    <message id="App.kFileExportCustom">
        <source>Custom List</source>
        <translation>Lista propia</translation>
    </message>
    <message id="App.kMsg11">
        <source>Load a Cloze or Text file or create some text using the Editor</source>
        <translation>Cargue un archivo cloze o de texto, o escriba un texto con el editor</translation>
    </message>
    <message id="App.kFileOpenText1">
        <source>Open Text</source>
        <translation>Abrir texto</translation>
    </message>
    <message id="App.kTitleTextEdit">
        <source>Cloze Text Editor</source>
        <translation>Editor de texto cloze</translation>
    </message>
    <message id="App.kTitleMain">
        <source>Oblenta Creator</source>
        <translation>Oblenta Creator</translation>
    </message>
    <message id="App.kTitleLayoutEd">
        <source>Print Layout Editor</source>
        <translation>Editor de diseño de impresión</translation>
    </message>
    <message id="App.kTitleListEd">
        <source>Custom List Editor</source>
        <translation>Editor de listas propias</translation>
    </message>
    <message id="App.kTitleGraphicWnd">
        <source>Cloze Graphic</source>
        <translation>Imagen del cloze</translation>
    </message>
    <message id="App.kTextMsg1">
        <source>Save current text first?</source>
        <translation>¿Guardar antes el texto actual?</translation>
    </message>
    <message id="App.kFileOpenMsg1">
        <source>Select a text file to append to current text.</source>
        <translation>Elija un archivo de texto para añadirlo al texto actual.</translation>
    </message>
    <message id="App.kFileOpenText2">
        <source>Append Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message id="App.kFileOpenText3">
        <source>Delete ALL</source>
        <translation>Borrar TODO</translation>
    </message>
    <message id="App.kFileSaveProb">
        <source>There was a problem saving the text file.</source>
        <translation>Se ha producido un problema al guardar el archivo de texto.</translation>
    </message>
    <message id="App.kFileSaveTitle">
        <source>Save Text Passage</source>
        <translation>Guardar texto</translation>
    </message>
    <message id="App.kMsgTextEdit">
        <source>Changing text will delete all selected words in ClozeData.</source>
        <translation>Si cambia el texto, se borrarán todas las palabras seleccionadas del cloze.</translation>
    </message>
    <message id="App.kMsgTextEdit1">
        <source>Change Cloze Text?</source>
        <translation>¿Cambiar el texto del cloze?</translation>
    </message>
    <message id="App.kMsgTextEdit2">
        <source>Selected Words:</source>
        <translation>Palabras seleccionadas:</translation>
    </message>
    <message id="App.kWords">
        <source>Words:</source>
        <translation>Palabras:</translation>
    </message>
    <message id="App.kClose">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="App.kRemove">
        <source>Remove every</source>
        <translation>Quitar cada</translation>
    </message>
    <message id="App.kRemove1">
        <source>word from the passage.</source>
        <translation>palabra del texto.</translation>
    </message>
    <message id="App.kDone">
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message id="App.kRemoveWord">
        <source>Please enter the word to be removed from the passage.</source>
        <translation>Escriba la palabra que quiere quitar del texto.</translation>
    </message>
    <message id="App.kRemoveWord1">
        <source>Case Sensitive Search</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message id="App.kPrintMsg1">
        <source>Only the non-image layout can be used with the Jumble worksheet.</source>
        <translation>Con la ficha de líneas desordenadas solo se puede usar el diseño sin imagen.</translation>
    </message>
    <message id="App.kPrintMsg2">
        <source>Please enter the following information which will be included in the printed Cloze document. </source>
        <translation>Escriba los datos siguientes, que aparecerán en el cloze impreso. </translation>
    </message>
    <message id="App.kPrintMsg3">
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message id="App.kPrintMsg4">
        <source>Instructions:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message id="App.kPrintMsg5">
        <source>Three lines maximum</source>
        <translation>Tres líneas como máximo</translation>
    </message>
    <message id="App.kPrintMsg6">
        <source>Use Default Instructions</source>
        <translation>Usar las instrucciones predeterminadas</translation>
    </message>
    <message id="App.kPrintMsg7">
        <source>Print Border</source>
        <translation>Imprimir borde</translation>
    </message>
    <message id="App.kPrintMsg8">
        <source>Missing Word 
Display Options:</source>
        <translation>Presentación de 
los huecos:</translation>
    </message>
    <message id="App.kFormatMsg1">
        <source>Header Text Format:</source>
        <translation>Formato del encabezado:</translation>
    </message>
    <message id="App.kFormatMsg2">
        <source>Instruction Text Format:</source>
        <translation>Formato de las instrucciones:</translation>
    </message>
    <message id="App.kFormatMsg3">
        <source>Body Text Format:</source>
        <translation>Formato del texto:</translation>
    </message>
    <message id="App.kFormatMsg4">
        <source>Word List Columns:</source>
        <translation>Columnas de la lista:</translation>
    </message>
    <message id="App.kFormatMsg5">
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message id="App.kReadabilityMsg1">
        <source>Remove every</source>
        <translation>Quitar cada</translation>
    </message>
    <message id="App.kReadabilityMsg2">
        <source>word for readability measure.</source>
        <translation>palabra para medir la legibilidad.</translation>
    </message>
    <message id="App.kFormatMsg6">
        <source>Sample Font</source>
        <translation>Letra de muestra</translation>
    </message>
    <message id="App.kFormatMsg7">
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message id="App.kPrintMsg9">
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message id="App.kWorksheet">
        <source>Worksheet </source>
        <translation>Ficha </translation>
    </message>
    <message id="App.kAuthor">
        <source>Author: </source>
        <translation>Autor: </translation>
    </message>
    <message id="App.kPrintMsg10">
        <source>Number Words</source>
        <translation>Numerar palabras</translation>
    </message>
    <message id="App.kTitlePictureBrowser">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="App.kOpenPictureFile">
        <source>Open Picture File…</source>
        <translation>Abrir archivo de imagen…</translation>
    </message>
    <message id="App.kOpenPictureFile1">
        <source>Use a JPEG or PNG picture from any folder or drive</source>
        <translation>Usar una imagen JPEG o PNG de cualquier carpeta o unidad</translation>
    </message>
    <message id="App.kNoPictures">
        <source>No pictures in %1</source>
        <translation>No hay imágenes en %1</translation>
    </message>
</context>
</TS>
