# Where Wine and the emulator are. Sourced by the scripts that install and start them.
loader=/usr/lib/wine/wine
emulator=/usr/local/lib/with-wine/qemu-i386

# Some kernels refuse 32-bit programs ("Exec format error").
runs_natively() { "$loader" --version >/dev/null 2>&1; }
