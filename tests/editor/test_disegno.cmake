# Drawing tests.
