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

// A host result: one signed 32-bit code, copied as that one word.
class VOKTMERIX_API VOKTResult {
public:
    VOKTResult(long code);
    VOKTResult& operator=(long code);

    // True for success codes; false for the failure codes.
    bool IsSuccess() const;
    // Success combined with failure is a failure; the host picks the code.
    VOKTResult& operator&=(VOKTResult other);

    long GetCode() const;

private:
    long code_;
};

struct VOKTUnit {
    int kind;
    double scale;
};

struct VOKTDocumentHeaderInfo {
    int version;
    const char* author;
};

class VOKTMERIX_API VOKTObject {
public:
    virtual bool IsValid() const;

    // The object's native data handle; null when it has none.
    void* GetData() const;
    void SetData(void* data);

protected:
    VOKTObject();
    virtual ~VOKTObject();

private:
    void* data_;
};

// A host document. Copies are member-wise: a copy shares the native data
// handle of its source.
class VOKTMERIX_API VOKTDocument : public VOKTObject {
public:
    virtual ~VOKTDocument();

    virtual VOKTResult SetFilePath(const unsigned short* path);
    virtual VOKTResult SetFilePath(const char* path);
    virtual VOKTResult SetType(const char* type);
    virtual VOKTResult GetUnit(VOKTUnit& unit) const;
    virtual VOKTResult SetUnit(const VOKTUnit& unit);
    virtual VOKTResult GetHeaderInfo(VOKTDocumentHeaderInfo& info) const;

protected:
    // Document type name, a reserved pointer (always null), native data type name.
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
