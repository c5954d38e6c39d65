<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.kHelp">
        <source>Help</source>
        <translation>Menu help</translation>
    </message>
    <message id="App.kTBHelp">
        <source>Help</source>
        <translation>Toolbar help</translation>
    </message>
    <message id="App.kWorksheet">
        <source>Worksheet </source>
        <translation>Sheet no. </translation>
    </message>
</context>
</TS>
