// SPDX-License-Identifier: MIT
#ifndef LUMETRA_STORELOCATION_H
#define LUMETRA_STORELOCATION_H

#include <QString>

// Where the records store is: one SQLite file, or a PostgreSQL database
// named by a URL, postgresql://user:password@host:port/dbname. A host that
// is a folder (written %2F... or as ?host=/folder) is a Unix socket's folder.
struct StoreLocation
{
    enum class Kind { SQLite, PostgreSQL };

    Kind kind = Kind::SQLite;
    QString file; // SQLite
    QString host; // PostgreSQL from here on
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString options; // further libpq options, "name=value;..."
    QString error; // set when the text named no usable location

    // A postgresql:// or postgres:// URL, or else a file name. Any other
    // address (scheme://..., postgresql: with a slash too few, user:pw@host)
    // is an error, never a file; no error quotes the text, which may hold a
    // password.
    static StoreLocation parse(const QString &text);
    // The one this program uses: the text given on its command line, else the
    // environment variable LUMETRA_DATABASE, else the settings key
    // "store/database", else the file records.sqlite in the user's data folder.
    static StoreLocation configured(const QString &given = QString());
    static QString defaultFile();

    QString driverName() const;
    // For messages: the URL without its password, or the file name.
    QString displayName() const;
    // What tells one store from another, without the password: the file's
    // absolute path, or the server's host, port, database, user and options.
    QString identity() const;
    // A file of this machine's own that belongs to this store (session locks,
    // records waiting for the store): beside the SQLite file, or in the
    // user's data folder for a server, named after the server's identity; none
    // for a location with an error.
    QString sideFile(const QString &name) const;
};

#endif
