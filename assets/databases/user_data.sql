-- The template of every user's save. The stores rely on the order of the columns.

CREATE TABLE UserData (
    relative_path TEXT PRIMARY KEY NOT NULL,
    data_json     TEXT,
    sync_status   INTEGER NOT NULL
);

CREATE TABLE UserResource (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    package     TEXT,
    resource_id TEXT,
    amount      REAL NOT NULL DEFAULT 0,  -- A NaN arrives as NULL, which would make the save unreadable.
    data_json   TEXT,
    flags       TEXT,
    sync_status INTEGER NOT NULL
);

INSERT INTO sqlite_sequence VALUES ('UserResource', 0);
