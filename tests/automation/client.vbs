' A scripting host's view of the server. Ends with 42 when all is as expected, else with the failed check.
Option Explicit
Dim server, other, checks
checks = 100

Sub Check(condition)
    checks = checks + 1
    If Not condition Then WScript.Quit checks
End Sub

Set server = CreateObject("VELMRasterDlgEfx.VELMRasterDlgEfx")
server.Gradient.StartColor = RGB(1, 2, 3)
server.Text.SampleText = "From a script"
Check CLng(server.Gradient.StartColor) = RGB(1, 2, 3)
Check server.Text.SampleText = "From a script"

Set other = CreateObject("VELMRasterDlgEfx.VELMRasterDlgEfx.140")
other.Text.Font.Italic = True
Set server.Text.Font = other.Text.Font
Check server.Text.Font.Italic
Set server.Text.Font = Nothing
Check server.Text.Font.Italic
Check Not (server.Shape Is server.Shape)
server.Text.SampleText = "Up to" & Chr(0) & "here"
Check server.Text.SampleText = "Up to"

On Error Resume Next
server.ShowGradientDlg 0
Dim number, description, source
number = Err.Number
description = Err.Description
source = Err.Source
On Error GoTo 0
Check number = 20013
Check description = "VELM Error: Invalid parameter passed"
Check source = "VELMRasterDlgEfx.VELMRasterDlgEfx.140"

' A colour is unsigned, which the language can only convert.
On Error Resume Next
description = TypeName(server.Gradient.StartColor)
number = Err.Number
On Error GoTo 0
Check number <> 0
Check CLng(server.Gradient.StartColor) + 1 = RGB(2, 2, 3)

' The test presses OK. The only class on offer is the conical one.
server.UIFlags = 2048
Check server.ShowGradientDlg(0) = 0
Check server.DialogStatus = 100
Check server.Gradient.GradientStyle = 5000
WScript.Quit 42
