' Asks for a gradient. On 64-bit Windows it needs the 32-bit host: %windir%\SysWOW64\cscript gradient.vbs
Option Explicit
Const ALL_CONTROLS_AND_CLASSES = &HFBE, DIALOG_STATUS_OK = 100

Dim server
Set server = CreateObject("VELMRasterDlgEfx.VELMRasterDlgEfx")
server.UIFlags = ALL_CONTROLS_AND_CLASSES
server.Gradient.StartColor = RGB(255, 190, 60)
server.Gradient.EndColor = RGB(20, 40, 100)
server.Gradient.Steps = 64 ' a new object has 0, which the dialog's Steps edit (2 to 256) refuses

server.ShowGradientDlg 0
If server.DialogStatus = DIALOG_STATUS_OK Then
    WScript.Echo "Style " & server.Gradient.GradientStyle & " in " & server.Gradient.Steps & " steps"
End If
