; The Windows installer of TOLMIRAN: each TOLMIRAN.DLL in the system folder
; of its bitness, the one folder every program of that bitness finds DLLs
; in with nothing set (System32 for 64-bit programs, SysWOW64 for 32-bit
; ones), whichever interpreter runs and wherever it lives; the reference,
; the examples and the licence in Program Files; an entry in Add/Remove
; Programs; and an uninstaller that removes all of it. A 64-bit installer,
; as only 64-bit Windows has both folders.
; makensis -DVERSION=1.0.0 -DSOURCE=TREE -DDLLS=FILE -DOUTFILE=FILE tolmiran.nsi
; DLLS is the file scripts/installer.sh writes from scripts/lib/windows.tsv:
; the macros install_dlls and remove_dlls, each target's DLL into its
; system folder and out of it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "${DLLS}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TOLMIRAN"

Name "TOLMIRAN ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\TOLMIRAN"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "TOLMIRAN"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "TOLMIRAN ${VERSION} installer"
VIAddVersionKey "CompanyName" "The TOLMIRAN developers"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The TOLMIRAN developers, MIT licence"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LicenseData "${SOURCE}\LICENSE"

Section "TOLMIRAN"
  ; Installing over an earlier version replaces its files and its entry.
  SetOverwrite on
  ; A 64-bit installer: $WINDIR\system32 is the 64-bit System32.
  !insertmacro install_dlls

  SetOutPath "$INSTDIR"
  File "${SOURCE}\LICENSE"
  File "${SOURCE}\README.md"
  SetOutPath "$INSTDIR\docs"
  File "${SOURCE}\docs\VESKIN.md"
  File "${SOURCE}\docs\INSTALL.md"
  File "${SOURCE}\docs\CONTRIBUTING.md"
  File "${SOURCE}\docs\PERFORMANCE.md"
  SetOutPath "$INSTDIR\examples"
  File "${SOURCE}\examples\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetRegView 64
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "TOLMIRAN ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The TOLMIRAN developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !insertmacro remove_dlls
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\README.md"
  RMDir /r "$INSTDIR\docs"
  RMDir /r "$INSTDIR\examples"
  Delete "$INSTDIR\uninstall.exe"
  ; Left in place if the user put files of their own there.
  RMDir "$INSTDIR"
  SetRegView 64
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The uninstaller runs as a copy of itself in a temporary folder, which
  ; Windows removes at its next start: the copy first, then the folder, as a
  ; folder with a file in it cannot be removed.
  StrCmp "$EXEDIR" "$INSTDIR" done
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
  done:
SectionEnd
