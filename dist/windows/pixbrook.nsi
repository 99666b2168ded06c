; The Pixbrook installer: both programs, the user guide, the credits and the licences of the
; libraries built into the programs, a Start-menu folder and an uninstaller. makensis gets
; VERSION, STAGE (the folder of the files) and OUTFILE from the build (cmake/WindowsPackage.cmake).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "x64.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pixbrook"

Name "Pixbrook ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Pixbrook"
RequestExecutionLevel admin
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Pixbrook"
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Pixbrook"
  CreateShortcut "$SMPROGRAMS\Pixbrook\Pixbrook.lnk" "$INSTDIR\pixbrook.exe"
  CreateShortcut "$SMPROGRAMS\Pixbrook\Pixbrook user guide.lnk" "$INSTDIR\guide.html"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Pixbrook"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tarnwell"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pixbrook.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, and the folder when nothing else is left in it.
Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\Pixbrook\Pixbrook.lnk"
  Delete "$SMPROGRAMS\Pixbrook\Pixbrook user guide.lnk"
  RMDir "$SMPROGRAMS\Pixbrook"
  Delete "$INSTDIR\pixbrook.exe"
  Delete "$INSTDIR\pixbrook-cli.exe"
  Delete "$INSTDIR\guide.html"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\CREDITS.md"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
