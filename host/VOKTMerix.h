// Declarations of the host framework library VOKTMerix: the result, object,
// document and value classes that the library builds on. The library only
// calls these; the host implements them.
#ifndef VOKTMERIX_H
#define VOKTMERIX_H

#if defined(_WIN32)
#  if defined(VOKTMERIX_BUILD)
#    define VOKTMERIX_API __declspec(dllexport)
#  else
#    define VOKTMERIX_API __declspec(dllimport)
#  endif
#else
#  define VOKTMERIX_API __attribute__((visibility("default")))
#endif

/**
 * @ingroup host
 * The host's result: one signed 32-bit code, copied as that one word. Every
 * operation of the library's classes returns one; the codes are under
 * @ref host and @ref results.
 */
class VOKTMERIX_API VOKTResult {
public:
    /** A result holding code. @param code the code. */
    VOKTResult(long code);
    /**
     * Holds code from now on.
     * @param code the code.
     * @return this result.
     */
    VOKTResult& operator=(long code);

    /**
     * Whether the code is a success, with a warning or not: the host's
     * answer, which is what a client tests for a document's result.
     * @return true for the host's success codes (#ResultSuccess included),
     *         false for its failure codes (#ResultFailure,
     *         #ResultInvalidObject, #VOKTCDocument_NoNativeData included).
     */
    bool IsSuccess() const;
    /**
     * Combines other into this result: a success combined with a failure is
     * a failure, whose code the host picks.
     * @param other the result combined in.
     * @return this result.
     */
    VOKTResult& operator&=(VOKTResult other);

    /** @return the code, unchanged. */
    long GetCode() const;

private:
    long code_;
};

/** @ingroup host
 *  A document's unit, for VOKTDocument::GetUnit and VOKTDocument::SetUnit. */
struct VOKTUnit {
    int kind;      ///< The host's kind of unit.
    double scale;  ///< Its scale.
};

/** @ingroup host
 *  A document's header, for VOKTDocument::GetHeaderInfo. */
struct VOKTDocumentHeaderInfo {
    int version;         ///< The document's version.
    const char* author;  ///< Its author, the host's string.
};

/**
 * @ingroup host
 * The host's base object, which holds one native data handle.
 */
class VOKTMERIX_API VOKTObject {
public:
    /**
     * Whether the host takes the object as valid; a document's GetParts and
     * DetachEntities answer #ResultInvalidObject when it does not.
     * @return the host's answer.
     */
    virtual bool IsValid() const;

    /**
     * The object's native data handle: for a document, the host document
     * that its operations work on.
     * @return the handle; null when it has none.
     */
    void* GetData() const;
    /**
     * Holds another native data handle; the host's, not released here.
     * @param data the handle.
     */
    void SetData(void* data);

protected:
    VOKTObject();
    virtual ~VOKTObject();

private:
    void* data_;
};

/**
 * @ingroup host
 * The host's document, the base of VOKTParasolidDocument. Copies are
 * member-wise: a copy shares the native data handle (the host document) of
 * its source. Its operations are the host's, and answer the host's codes.
 */
class VOKTMERIX_API VOKTDocument : public VOKTObject {
public:
    /** Destroys the host's part of the document. */
    virtual ~VOKTDocument();

    /** Sets the document's file path. @param path zero-terminated 16-bit units. @return the host's code. */
    virtual VOKTResult SetFilePath(const unsigned short* path);
    /** Sets the document's file path. @param path zero-terminated. @return the host's code. */
    virtual VOKTResult SetFilePath(const char* path);
    /** Sets the document's type name. @param type zero-terminated. @return the host's code. */
    virtual VOKTResult SetType(const char* type);
    /** Reads the document's unit. @param[out] unit written by the host. @return the host's code. */
    virtual VOKTResult GetUnit(VOKTUnit& unit) const;
    /** Sets the document's unit. @param unit the new unit. @return the host's code. */
    virtual VOKTResult SetUnit(const VOKTUnit& unit);
    /** Reads the document's header. @param[out] info written by the host. @return the host's code. */
    virtual VOKTResult GetHeaderInfo(VOKTDocumentHeaderInfo& info) const;

protected:
    /**
     * For a derived document.
     * @param documentType the document type's name.
     * @param reserved always null.
     * @param nativeDataType the native data type's name.
     */
    VOKTDocument(const char* documentType, const void* reserved, const char* nativeDataType);
};

class VOKTMERIX_API VOKTValue : public VOKTObject {
public:
    VOKTValue();
    virtual ~VOKTValue();

    // After SetData with a native data type handle: the type's name, readable
    // until the value is destroyed; null when the value holds no handle.
    operator const char*() const;
};

#endif
