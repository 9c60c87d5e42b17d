// A JScript host's view of the server. Ends with 42 when all is as expected, else with the failed check.
var checks = 100;

function check(condition) {
    checks += 1;
    if (!condition) WScript.Quit(checks);
}

var server = new ActiveXObject("VELMRasterDlgEfx.VELMRasterDlgEfx");
server.Text.Font.Italic = true;
// The language has no Nothing: null, or no value, keeps the font.
server.Text.Font = null;
check(server.Text.Font.Italic);
server.Text.Font = undefined;
check(server.Text.Font.Italic);

try {
    server.ShowGradientDlg(0);
    check(false);
} catch (e) {
    check(e.number === (0x800A4E2D | 0));
    check(e.description === "VELM Error: Invalid parameter passed");
    check(e.source === undefined);
}
WScript.Quit(42);
