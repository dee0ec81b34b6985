@echo off
rem Quorvel from this folder: its settings and documents stay beside it
rem (QUORVEL_SETTINGS_DIR), and the folders they name are this one's.
cd /d "%~dp0"
set QUORVEL_SETTINGS_DIR=%~dp0settings
start "" "%~dp0bin\quorvel.exe" %*
