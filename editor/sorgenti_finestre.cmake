# Main window and dialogs.
set(SORGENTI_FINESTRE
)
